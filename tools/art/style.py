#!/usr/bin/env python3
"""Applies the visual design (tools/art/palette.py) to the shipped scenes and prefabs: sprites and colours
of images, colours, sizes and alignment of texts, a backdrop behind full screens and a dimming layer behind
popups. It only writes visual fields and keeps each document's formatting, so running it again changes
nothing, and after a merge it can simply be run again.

    tools/art/style.py [--check] [files...]

Roles come from what an object is (a button, a toggle, a slider's fill, a full-screen layer, an icon by its
name) and, where that is not enough, from the table OVERRIDES below (document, object path) -> fields.
--check lists the documents that are not styled and exits 1 when there are any.
"""
import argparse
import glob
import json
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "assets", "resources")

PLAIN, PANEL, BUTTON, BAR, ROUND, CHECK, CLOSE, BACKDROP = (
    "Art/UI/Plain", "Art/UI/Panel", "Art/UI/Button", "Art/UI/Bar", "Art/UI/Round", "Art/UI/Check",
    "Art/UI/Close", "Art/UI/Background")
GLOW = "Art/UI/Glow"
FILL = "Art/UI/Fill"
SIMPLE, SLICED, FILLED = 0, 1, 3
MIDDLE_CENTER, MIDDLE_LEFT, UPPER_CENTER = 4, 3, 1

# Main actions: their buttons are drawn in the accent colour.
PRIMARY = re.compile(r"play|accept|^ok|ok$|okbutton|buy|confirm|upgrade|open|collect|claim|continue|start|fight|"
                     r"battle|yes|rate|purchase|get|unlock|select|(^|[^a-z])use", re.I)
CLOSE_NAME = re.compile(r"close|back|exit|cancel|^x$|dismiss", re.I)
TITLE = re.compile(r"title|header|result text|heading|name$", re.I)
NUMBER = re.compile(r"count|amount|price|cost|level|number|currency|timer|time|trophies|score|value|percent|"
                    r"progress|label$", re.I)
# Images whose name says what they show.
ICONS = [
    (re.compile(r"softcurrency|coin|gold", re.I), "Art/Icons/SoftCurrency"),
    (re.compile(r"hardcurrency|gem|diamond|premium", re.I), "Art/Icons/HardCurrency"),
    (re.compile(r"trophy|trophies", re.I), "Art/Icons/Trophy"),
    (re.compile(r"chest", re.I), "Art/Icons/Chest_PvP_Wood"),
    (re.compile(r"portrait|hero|tobin|tobie|avatar", re.I), "Art/Heroes/Max_Half"),
    (re.compile(r"lock", re.I), "Art/Icons/Lock"),
    (re.compile(r"timer|clock|time", re.I), "Art/Icons/Timer"),
    (re.compile(r"bubble|notification|badge|^new$", re.I), "Art/Icons/Notification"),
    (re.compile(r"checkmark|check|tick", re.I), CHECK),
    (re.compile(r"xp|experience|levelicon", re.I), "Art/Icons/Experience"),
    (re.compile(r"questicon", re.I), "Art/Icons/Quest"),
    (re.compile(r"mission", re.I), "Art/Icons/Mission"),
    (re.compile(r"achievement|medal", re.I), "Art/Icons/Achievement"),
    (re.compile(r"pin|marker", re.I), "Art/Icons/Pin"),
    (re.compile(r"star", re.I), "Art/Icons/Star"),
    (re.compile(r"mana", re.I), "Art/Icons/Mana"),
    (re.compile(r"card|reward|icon|picture|objective image|image$", re.I), "Art/Icons/Star"),
]
# Every screen is laid out on a portrait canvas of 1080 x 1920 units (as the match HUD is), scaled to fit the
# screen's height, so a landscape window shows it as a centred column over a backdrop that fills the width.
SCALER = {"$type": "rt.CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": {"x": 1080, "y": 1920},
          "m_MatchWidthOrHeight": 1}

# Pictures that components hand to their images themselves.
COMPONENT_SPRITES = {"DeckMenuManager": {"_cardBackgroundNormal": BACKDROP, "_cardBackgroundSwap": BACKDROP},
                     "OpenChestPanel": {"_chestOpeningBackground": BACKDROP, "_otherRewardsBackground": BACKDROP},
                     "StoreElement": {"_regularProductBg": PANEL, "_promotedProductBg": PANEL}}
# A disabled button keeps its colour, darker, so that its label keeps its contrast.
DISABLED = {"r": 0.7, "g": 0.7, "b": 0.7, "a": 1}

# The icons rich texts show inline (<sprite name=HC> in prices and costs).
INLINE_ICONS = "UI/InlineIcons"

# Root canvases that are a whole screen by themselves: the backdrop goes behind everything on them.
SCREEN_CANVASES = {"BootCanvas"}
OVERLAY_NAMES = re.compile(r"overlay|curtain|fade|dim|blocker|tint|shade", re.I)

# (document, object path) -> fields for the object's image ("image") or text ("text"), or its rect ("rect").
def _odds_rows():
    """The chest odds popup's rows and the picture of what each row is about."""
    rows = {}
    for kind in ("guaranteed", "chance"):
        for currency in ("Soft", "Hard"):
            rows[(kind + "CurrencySection", kind + currency + "Currency")] = "Art/Icons/%sCurrency" % currency
        for group, section in (("Card", "CardMatSection"), ("Hero", "HeroMatSection")):
            for tier in (1, 2, 3):
                rows[(kind + section, "%s%sMat%d" % (kind, group, tier))] = "Art/Icons/Shard%d" % tier
    column = {"guaranteed": "GuaranteedColumn", "chance": "ChanceColumn"}
    return {("Prefabs/Collection/ChestInfo.json",
             "ChestInfo/ChestInfoContent/Window/Sections/%s/%s/%s/Icon"
             % ((column["guaranteed" if key[0].startswith("guaranteed") else "chance"],) + key)):
            {"image": {"m_Sprite": sprite}}
            for key, sprite in rows.items()}


OVERRIDES = {
    # The chest odds' rows show their currency or resource.
    **_odds_rows(),
    # The light behind the chest being opened.
    ("Prefabs/Collection/OpenChest.json", "OpenChest/OpenChestContent/GlowCenter"): {
        "image": {"m_Sprite": GLOW, "m_Color": palette.unity_colour("accent", 0.6), "m_Type": SIMPLE}},
    # What to do with the chest on the screen: read at the button size.
    ("Prefabs/Collection/OpenChest.json", "OpenChest/OpenChestContent/TapHint"): {
        "text": {"m_FontSize": 48, "m_MaxSize": 48}},
    # A held-back upgrade dims its button only so far that its label still reads.
    ("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent/UpgradeButton/DisabledOverlay"): {
        "image": {"m_Color": palette.unity_colour("overlay", 0.4)}},
    # The hero's details on the darkest surface, as the card's.
    ("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent/Box"): {
        "image": {"m_Color": palette.unity_colour("overlay")}},
    # The hero's upgrade costs as the card's: what each is paid in, the counts at the large size.
    **{("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent/Costs/" + n): {
        "image": {"m_Sprite": sprite, "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE,
                  "m_PreserveAspect": True}} for n, sprite in (
            ("Tier1", "Art/Icons/Shard1"), ("Tier2", "Art/Icons/Shard2"), ("Tier3", "Art/Icons/Shard3"))},
    **{("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent/Costs/Duplicates/" + n): {
        "text": {"m_FontSize": 46, "m_MaxSize": 46, "m_MinSize": 44}} for n in ("Collected", "Needed")},
    # The level badge is a plain disc under its number (not the notification's picture).
    ("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent/LevelBadge"): {
        "image": {"m_Sprite": ROUND, "m_Color": palette.unity_colour("close"), "m_Type": SIMPLE}},
    ("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent/UpgradeDisabled"): {
        "image": {"m_Color": palette.unity_colour("overlay", 0.4)}},
    # The card's frame and face are pictures of their own colours.
    **{("Prefabs/Collection/CardSlot.json", "CardSlot/CardWidget/" + n): {"image": {"m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}}}
       for n in ("Frame", "Art")},
    # The line under the chosen tab.
    ("Prefabs/Collection/PlayerProfile.json", "PlayerProfile/PlayerProfileContent/Tabs/SelectedMarker"): {
        "image": {"m_Sprite": BAR, "m_Color": palette.unity_colour("accent"), "m_Type": SLICED,
                  "m_PreserveAspect": False}},
    # The arena's and the chapter's pictures on the profile: drawn as they are.
    **{("Prefabs/Collection/PlayerProfile.json", "PlayerProfile/PlayerProfileContent/Scroll/Content/" + n): {
        "image": {"m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE}}
       for n in ("PvP/ArenaThumbnail", "Campaign/ChapterThumbnail")},
    # Pictures that the chapter data gives: drawn as they are.
    **{("Prefabs/Progression/Map/" + doc, path): {"image": {"m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE}}
       for doc, path in (("ChapterMap.json", "ChapterMap/Background"), ("ChapterMap.json", "ChapterMap/MapExtension"),
                         ("FogSection.json", "FogSection/Sprite"), ("FogSection.json", "FogSection/SpriteExtension"),
                         ("WorldSlide.json", "WorldSlide"))},
    # The upgrade's costs are written in pure red when short and the collected count in brown: both read
    # only on the darkest surface, and at the large size.
    ("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent/Box"): {
        "image": {"m_Color": palette.unity_colour("overlay")}},
    **{("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent/Resources/" + n): {
        "image": {"m_Color": palette.unity_colour("overlay")}} for n in ("Cost_dup", "Cost_sc", "Cost_r1",
                                                                         "Cost_r2", "Cost_r3")},
    **{("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent/Resources/" + n): {
        "text": {"m_FontSize": 46, "m_MaxSize": 46, "m_MinSize": 44}} for n in ("Collected", "Needed")},
    # Each upgrade cost shows what it is paid in beside its amount.
    **{("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent/Resources/%s/ResourceIcon" % n): {
        "image": {"m_Sprite": sprite}} for n, sprite in (
            ("Cost_sc", "Art/Icons/SoftCurrency"), ("Cost_r1", "Art/Icons/Shard1"), ("Cost_r2", "Art/Icons/Shard2"),
            ("Cost_r3", "Art/Icons/Shard3"))},
    # The arenas' pictures, which the level infos give: drawn as they are (the locked one lets taps through
    # to the arena under it); the trophy bar's panel and the arrows back to the player's own arena.
    **{("Prefabs/Progression/Pvp/PvpMenu.json", "Pvp/" + path): {"image": {
        "m_Sprite": sprite, "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE, "m_PreserveAspect": True, "m_RaycastTarget": raycast}}
       for path, sprite, raycast in (
           ("ArenaStrip/ArenaSlideTemplate/ArenaImage", "Art/Arenas/Arena1", True),
           ("ArenaStrip/ArenaSlideTemplate/Lock", "Art/Arenas/Arena1_Locked", False),
           ("PvpContent/TrophyBar/CurrentArena", "Art/Arenas/Arena1", False),
           ("PvpContent/TrophyBar/GoalArena", "Art/Arenas/Arena2", False),
           ("ArenaStrip/ArenaSlideTemplate/DetailsButton", "Art/Icons/Info", True))},
    ("Prefabs/Progression/Pvp/PvpMenu.json", "Pvp/PvpContent/TrophyBar"): {
        "image": {"m_Sprite": PANEL, "m_Color": palette.unity_colour("panel"), "m_Type": SLICED}},
    **{("Prefabs/Progression/Pvp/PvpMenu.json", "Pvp/ArenaStrip/ArenaSlideTemplate/MyArenaButton/%s/Arrow" % side): {
        "image": {"m_Sprite": "Art/UI/Arrow" + side, "m_Color": palette.unity_colour("text"), "m_Type": SIMPLE,
                  "m_PreserveAspect": True, "m_RaycastTarget": False}} for side in ("Left", "Right")},
    # The guide's pointing hand, over whatever it points at.
    **{("Prefabs/Tutorial/TutorialUI.json", "TutorialUI/" + path): {
        "image": {"m_Sprite": "Art/Icons/Pointer", "m_Color": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0},
                  "m_Type": SIMPLE, "m_PreserveAspect": True}}
       for path in ("TutorialPointer/PointerPanel/Hand", "TutorialCardDrag/DragHand")},
    # A dialog bubble's prompt to go on: an arrow, not an empty tile.
    **{("Prefabs/Tutorial/TutorialUI.json", "TutorialUI/TutorialDialog/DialogPanel/DialogRoot/Bubbles/%s/NextPrompt" % b): {
        "image": {"m_Sprite": "Art/UI/ArrowRight", "m_Color": palette.unity_colour("accent"), "m_Type": SIMPLE,
                  "m_PreserveAspect": True}}
       for b in ("TopLeftSpeechBubble", "TopRightSpeechBubble", "LeftSpeechBubble", "RightSpeechBubble",
                 "TopLeftExtraSpeechBubble", "TopRightExtraSpeechBubble", "LeftExtraSpeechBubble",
                 "RightExtraSpeechBubble")},
    # The guide's own PvP button, the one thing the lesson leaves to tap: the main action, as the menu's is.
    ("Prefabs/Tutorial/TutorialUI.json", "TutorialUI/TutorialBottomBarButton/BottomBarPanel/PvPButton"): {
        "image": {"m_Color": palette.unity_colour("accent")}},
    ("Prefabs/Tutorial/TutorialUI.json", "TutorialUI/TutorialBottomBarButton/BottomBarPanel/PvPButton/Label"): {
        "text": {"m_Color": palette.unity_colour("text-dark")}},
    # The tutorial panels' page template: its steps give it a picture, drawn as it is.
    ("Prefabs/Tutorial/ScrollablePanels.json", "ScrollablePanels/ScrollablePanelsContent/PageTemplate"): {
        "image": {"m_Color": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}, "m_Type": SIMPLE}},
    # A hero tile's level is written on a plain disc (the notification mark's own "!" garbled the number).
    ("Prefabs/Collection/HeroTile.json", "HeroTile/LevelBadge"): {
        "image": {"m_Sprite": ROUND, "m_Color": palette.unity_colour("button"), "m_Type": SIMPLE,
                  "m_PreserveAspect": True}},
    # A world's count of ship parts is written over its picture: on a dark band of its own.
    ("Prefabs/Progression/Map/WorldSlide.json", "WorldSlide/ShipPartsBand"): {
        "image": {"m_Sprite": PANEL, "m_Color": palette.unity_colour("background", 0.85), "m_Type": SLICED}},
    # The offline service's mission row: a panel like the other rows (its name made it a mission icon).
    ("Prefabs/Progression/Quests/Missions.json", "Missions/MissionsContent/Scroll/Content/TemporaryMission"): {
        "image": {"m_Sprite": PANEL, "m_Color": palette.unity_colour("panel"), "m_Type": SLICED,
                  "m_PreserveAspect": False}},
    # The main menu leads with its matches: the PvP battle as its main action, the campaign under it, both
    # larger than the other screens' buttons and with larger labels.
    ("Scenes/MainMenu.json", "MainMenuCanvas/MainMenu/MainMenuContent/PvpButton"): {
        "image": {"m_Color": palette.unity_colour("accent")}},
    ("Scenes/MainMenu.json", "MainMenuCanvas/MainMenu/MainMenuContent/PvpButton/PvpButtonLabel"): {
        "text": {"m_Color": palette.unity_colour("text-dark"), "m_FontSize": 96, "m_MaxSize": 96}},
    ("Scenes/MainMenu.json", "MainMenuCanvas/MainMenu/MainMenuContent/PvpButton/IconDisc"): {
        "image": {"m_Sprite": ROUND, "m_Color": palette.unity_colour("background"), "m_Type": SIMPLE,
                  "m_PreserveAspect": True}},
    ("Scenes/MainMenu.json", "MainMenuCanvas/MainMenu/MainMenuContent/PveButton/PveButtonLabel"): {
        "text": {"m_FontSize": 72, "m_MaxSize": 72}},
    # A card's kind badge at its foot shows the kind's symbol.
    **{("Prefabs/Collection/CardSlot.json", "CardSlot/CardWidget/%sHighlight" % kind): {"image": {
        "m_Sprite": "Art/Icons/Kind_" + kind, "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE,
        "m_PreserveAspect": True}} for kind in ("Movement", "Attack", "Trap", "Summon", "Vigilance")},
    # The chests' category is a tab like the others (its name made it a chest tile).
    ("Prefabs/Progression/Store/StoreMenu.json", "StoreMenu/StoreMenuContent/Categories/CategoryChests"): {
        "image": {"m_Sprite": BUTTON, "m_Color": palette.unity_colour("button"), "m_Type": SLICED}},
    # A store element's button that lists what it holds: an info badge.
    ("Prefabs/Progression/Store/StoreElement.json", "StoreElementTemplate/Regular/ContentButton"): {
        "image": {"m_Sprite": "Art/Icons/Info", "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE,
                  "m_PreserveAspect": True}},
    # A hand card's unpaid share: the card's shape, darkened, filled down from its top.
    **{("Scenes/Game.json", "Game/MatchCanvas/HUD/Card section/Cards container/%s/Charge" % card): {"image": {
        "m_Sprite": "UI/Cards/Silhouette", "m_Color": palette.unity_colour("background", 0.6), "m_Type": FILLED,
        "m_FillMethod": 1, "m_FillOrigin": 1}}
       for card in ["Power slot/Power card", "Next card"] + ["Card slot %d/Card %d" % (k, k) for k in range(4)]},
    # The objective panel's targets: a small line of text and the goal's own picture, drawn as it is.
    # A hand card's name: as large as its plate holds on the match's small cards.
    **{("Scenes/Game.json", "Game/MatchCanvas/HUD/Card section/Cards container/%s/Name plate/Name" % card): {
        "text": {"m_FontSize": 36, "m_MinSize": 24, "m_MaxSize": 36}}
       for card in ["Power slot/Power card"] + ["Card slot %d/Card %d" % (k, k) for k in range(4)]},
    # A menu card's name: on its plate over the card face's name place, as large as the plate holds on the
    # collection's small tiles.
    **{(doc, path + "/Name plate/Name"): {"text": {"m_FontSize": 28, "m_MinSize": 20, "m_MaxSize": 28}}
       for doc, path in (("Prefabs/Collection/CardSlot.json", "CardSlot/CardWidget"),
                         ("Prefabs/Collection/OpenChest.json", "OpenChest/RewardTemplate/Rotator/CardSlot/CardWidget"),
                         ("Prefabs/Tutorial/TutorialUI.json", "TutorialUI/TutorialCardDrag/DragHand/GhostSlot/GhostCard"))},
    # The mark of a card or hero ready to upgrade: its arrow picture (a frame here read as an empty square).
    **{(doc, path): {"image": {"m_Sprite": "Art/Icons/Upgrade", "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1},
                               "m_Type": SIMPLE, "m_PreserveAspect": True}}
       for doc, path in [("Prefabs/Collection/CardTile.json", "CardTile/UpgradeReady"),
                         ("Prefabs/Collection/HeroTile.json", "HeroTile/UpgradeReady"),
                         ("Prefabs/Collection/DeckMenu.json", "Deck/DeckContent/DeckStripFrame/HeroUpgradeReady"),
                         ("Prefabs/Collection/DeckMenu.json", "Deck/DeckContent/PlacingStrip/PlacingTile/UpgradeReady")] +
       [("Prefabs/Collection/DeckMenu.json", "Deck/DeckContent/DeckStripFrame/DeckStrip/Slot%d/UpgradeReady" % k)
        for k in range(8)]},
    # An upgrade's sparkle, grown over the card and its gauges: rays with clear space between them.
    **{(doc, path): {"image": {"m_Sprite": "Art/UI/Sparkle", "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1},
                               "m_Type": SIMPLE, "m_PreserveAspect": True}}
       for doc, path in [("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent/Sparkle"),
                         ("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent/Sparkle")] +
       [(doc, "%s/Gauges/StatGauge%d/Sparkle" % (content, k)) for k in range(4)
        for doc, content in (("Prefabs/Collection/DeckMenu.json", "Deck/CardDetails/CardDetailsContent"),
                             ("Prefabs/Collection/HeroDetails.json", "HeroDetails/HeroDetailsContent"))]},
    # The closing curtain's clear circle: a round hole in the curtain's shade, which its four sides carry on.
    ("Scenes/Game.json", "Game/MatchCanvas/HUD/Game over curtain/Clear circle"): {
        "image": {"m_Sprite": "Art/UI/CurtainHole", "m_Color": {"r": 0.0196, "g": 0.0314, "b": 0.0588, "a": 0.7},
                  "m_Type": SIMPLE}},
    # The game-over banner: the outcome large, its reason under it.
    ("Scenes/Game.json", "Game/MatchCanvas/HUD/Game over banner/Result"): {
        "text": {"m_FontSize": 72, "m_MinSize": 40, "m_MaxSize": 72}},
    ("Scenes/Game.json", "Game/MatchCanvas/HUD/Game over banner/Loss reason"): {
        "text": {"m_FontSize": 44, "m_MinSize": 30, "m_MaxSize": 44}},
    ("Scenes/Game.json", "Game/MatchCanvas/HUD/Objective panel/Targets"): {
        "text": {"m_FontSize": 28, "m_MaxSize": 28}},
    ("Scenes/Game.json", "Game/MatchCanvas/HUD/Objective panel/Targets/Goal target"): {
        "image": {"m_Sprite": PLAIN, "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_Type": SIMPLE}},
    # The tutorial panels dim the screen behind their pages (the "scroll" in the name made it a clear
    # surface for drags).
    ("Prefabs/Tutorial/ScrollablePanels.json", "ScrollablePanels/ScrollablePanelsContent"): {
        "image": {"m_Sprite": PLAIN, "m_Color": palette.unity_colour("overlay", palette.OVERLAY_ALPHA)}},
    # A tutorial page's speech bubble: a raised panel behind its text (its name made it a notification mark).
    **{("Prefabs/Tutorial/ScrollablePanels.json", "ScrollablePanels/ScrollablePanelsContent/Bubbles/" + name): {
        "image": {"m_Sprite": PANEL, "m_Color": palette.unity_colour("panel-raised"), "m_Type": SLICED,
                  "m_PreserveAspect": False}}
       for name in ("BottomLeftBubble", "BottomRightBubble", "TopLeftBubble", "TopRightBubble", "BothBottomBubble",
                    "NoTailBubble")},
    # The card's shape behind its cost: a dark tile under the drop of mana, not a white card.
    ("Prefabs/Collection/CardSlot.json", "CardSlot/CardWidget/ManaMask"): {
        "image": {"m_Color": palette.unity_colour("background", 0.75)}},
}


def rect(amin, amax, pos, size, pivot=None):
    """Rect fields: anchors, anchored position and size delta (pixels at the reference screen)."""
    out = {"m_AnchorMin": {"x": amin[0], "y": amin[1]}, "m_AnchorMax": {"x": amax[0], "y": amax[1]},
           "m_SizeDelta": {"x": size[0], "y": size[1]}, "m_AnchoredPosition": {"x": pos[0], "y": pos[1]}}
    if pivot:
        out["m_Pivot"] = {"x": pivot[0], "y": pivot[1]}
    return out


def band(left, right, y, height):
    """Stretched across the parent's width, `left` and `right` in from its edges, `y` from its middle."""
    return rect((0, 0.5), (1, 0.5), ((left - right) / 2, y), (-(left + right), height))


def at(ax, ay, x, y, w, h):
    return rect((ax, ay), (ax, ay), (x, y), (w, h))


# A daily quest's text and gauge reach to its reward icon: its menu rows show no reward section.
OVERRIDES.update({("Prefabs/Progression/Quests/DailyQuests.json", "DailyQuests/DailyQuestRowTemplate/Quest/" + n): {"rect": r}
                  for n, r in (("Name", band(150, 320, 22, 72)), ("ProgressBar", band(150, 320, -32, 36)))})

# Chest pictures and the deck selector's card slots: drawn in their own colours. The beams under the PvP
# chest slots: lit in the accent colour, unlit in the panel's. Hero shards are the card shards in blue.
_WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}
OVERRIDES.update({
    **{("Prefabs/Progression/Pvp/ArenaDetails.json", "ArenaDetails/ArenaDetailsContent/Chests/Chest%d" % i): {
        "image": {"m_Sprite": "Art/Icons/Chest_PvP_Wood", "m_Color": _WHITE, "m_Type": SIMPLE, "m_PreserveAspect": True}}
       for i in range(4)},
    **{("Prefabs/Progression/Chests/PvpChests.json", "PvpChests/PvpChestsContent/" + path): {
        "image": {"m_Sprite": sprite, "m_Color": _WHITE, "m_Type": SIMPLE, "m_PreserveAspect": True}}
       for path, sprite in [("PvpChestPanel/Slot%d" % i, "Art/Icons/Chest_PvP_Wood") for i in range(3)] +
       [("ParticipantChestPanel/Unlocked/Chest", "Art/Icons/Chest_Particip")]},
    **{("Prefabs/Progression/Chests/PvpChests.json", "PvpChests/PvpChestsContent/PvpChestPanel/%s%d" % (n, i)): {
        "image": {"m_Sprite": BAR, "m_Color": palette.unity_colour(colour), "m_Type": SLICED}}
       for i in range(3) for n, colour in (("ActiveBeam", "accent"), ("InactiveBeam", "panel-raised"))},
    **{("Prefabs/Progression/Chests/PvpChests.json", "PvpChests/PvpChestsContent/CraftResources/%sShard%dIcon" % (k, t)): {
        "image": {"m_Sprite": "Art/Icons/Shard%d" % t, "m_Color": colour}}
       for t in (1, 2, 3) for k, colour in (("Card", _WHITE), ("Hero", {"r": 0.75, "g": 0.85, "b": 1, "a": 1}))},
    # The deck strip's cards take touches over their whole face, unseen.
    **{("Prefabs/Collection/DeckMenu.json", "Deck/DeckContent/DeckStripFrame/DeckStrip/Slot%d/TapArea" % i): {
        "image": {"m_Sprite": PLAIN, "m_Color": {"r": 1, "g": 1, "b": 1, "a": 0}, "m_Type": SIMPLE}} for i in range(8)},
    **{("Prefabs/Collection/DeckSelectorPopup.json",
        "DeckSelectorPopup/DeckSelectorContent/Window/Deck%d/Unlocked/Card%d/%s" % (d, c, n)): {
        "image": {"m_Sprite": sprite, "m_Color": {"r": 1, "g": 1, "b": 1, "a": alpha}, "m_Type": SIMPLE,
                  "m_PreserveAspect": True}}
       for d in range(1, 6) for c in range(1, 9) for n, sprite, alpha in (
           ("Border", "UI/Cards/Frame_Common", 1), ("Mask", "UI/Cards/Silhouette", 0.35),
           ("Art", "UI/Cards/Frame_Common", 1))},
})


# Rows of the quest, mission and achievement lists (1000 x 140): what each part of a row template is laid
# out as, when the template left it unplaced (stretched over the whole row).
ROW_SIZE = (1000, 140)
ROW_PARTS = {
    "Icon": at(0, 0.5, 76, 0, 100, 100), "QuestIcon": at(0, 0.5, 76, 0, 100, 100),
    "Name": band(150, 420, 24, 70), "ProgressBar": band(150, 420, -32, 36),
    "ClaimButton": at(1, 0.5, -116, 0, 200, 84), "Rewards": at(1, 0.5, -320, 0, 180, 100),
    "Reward0": at(0, 0.5, 30, 0, 60, 100), "Reward1": at(0, 0.5, 90, 0, 60, 100),
    "Reward2": at(0, 0.5, 150, 0, 60, 100), "Reward": at(0, 0.5, 90, 0, 180, 100),
    "RewardIcon": at(1, 0.5, -260, 0, 80, 80), "RewardInfoButton": at(1, 0.5, -226, 30, 44, 44),
    "SpecialTimeRemaining": at(1, 0.5, -340, -38, 260, 40), "NextQuestTimer": band(150, 240, 0, 60),
}
# The daily quests' offer of more quests, along the bottom.
BUY_MORE = {"BuyMore": at(0.5, 0, 0, 220, 1000, 140), "Description": band(140, 280, 0, 60),
            "ExtraNumber": at(0, 0.5, 70, 0, 100, 60), "Button": at(1, 0.5, -130, 0, 220, 84),
            "Price": at(1, 0.5, -130, 0, 200, 84)}
# Inside a reward of a row: the icon above its amount.
REWARD_PARTS = {"Image": at(0.5, 1, 0, -30, 56, 56), "Text": rect((0, 0), (1, 0), (0, 20), (0, 40))}
# The lists the rows go into: rows keep their own size, centred under the status bar.
LIST_LAYOUT = {"m_ChildControlHeight": False, "m_ChildForceExpandHeight": False, "m_ChildControlWidth": False,
               "m_ChildForceExpandWidth": False, "m_ChildAlignment": 1, "m_Spacing": 16,
               "m_Padding": {"m_Left": 0, "m_Right": 0, "m_Top": 340, "m_Bottom": 40}}
# Lists whose scroll view is clipped between the screen's title and its bottom block: the rows start at its top.
CLIPPED_LISTS = {"Prefabs/Progression/Quests/DailyQuests.json"}


def colour(name, alpha=1.0):
    return palette.unity_colour(name, alpha)


class Doc:
    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            self.text = f.read()
        self.data = json.loads(self.text)
        self.rel = os.path.relpath(path, RES)

    def roots(self):
        if isinstance(self.data, dict) and "roots" in self.data:
            return self.data["roots"]
        return [self.data] if isinstance(self.data, dict) and "components" in self.data else []

    def dump(self):
        out = json.dumps(self.data, indent=1, ensure_ascii=True)
        # Lists the document wrote on one line stay on one line.
        for inline in set(re.findall(r"\[[^\[\]{}\n]+\]", self.text)):
            try:
                items = json.loads(inline)
            except ValueError:
                continue
            pattern = r"\[\s*" + r",\s*".join(re.escape(json.dumps(i)) for i in items) + r"\s*\]"
            out = re.sub(pattern, lambda m: inline, out)
        # And so do objects of plain values.
        for inline in set(re.findall(r"\{[^\[\]{}\n]+\}", self.text)):
            try:
                items = json.loads(inline)
            except ValueError:
                continue
            pattern = r"\{\s*" + r",\s*".join(re.escape(json.dumps(k)) + r":\s*" + re.escape(json.dumps(v))
                                           for k, v in items.items()) + r"\s*\}"
            out = re.sub(pattern, lambda m: inline, out)
        if self.text.endswith("\n"):
            out += "\n"
        return out


def comps(obj, kind):
    return [c for c in obj.get("components", []) if c.get("$type") == kind]


def has(obj, *kinds):
    return any(c.get("$type") in kinds for c in obj.get("components", []))


def rect_of(obj):
    r = comps(obj, "rt.RectTransform")
    return r[0] if r else None


def stretched(obj):
    r = rect_of(obj)
    if not r:
        return False
    lo, hi, sd = r.get("m_AnchorMin", {}), r.get("m_AnchorMax", {}), r.get("m_SizeDelta", {})
    return (lo.get("x", 0.5) == 0 and lo.get("y", 0.5) == 0 and hi.get("x", 0.5) == 1 and hi.get("y", 0.5) == 1
            and sd.get("x", 0) <= 0 and sd.get("y", 0) <= 0)


def size_of(obj):
    r = rect_of(obj)
    if not r:
        return (0, 0)
    sd = r.get("m_SizeDelta", {})
    lo, hi = r.get("m_AnchorMin", {}), r.get("m_AnchorMax", {})
    w = sd.get("x", 100) if lo.get("x", 0.5) == hi.get("x", 0.5) else 0
    h = sd.get("y", 100) if lo.get("y", 0.5) == hi.get("y", 0.5) else 0
    return (w, h)


BUTTON_KINDS = ("rt.Button", "XButton", "rt.Toggle", "XToggle")


def labelled(obj):
    """Whether a text is drawn on the object (by a child of it)."""
    return any(has(c, "rt.Text", "rt.RichText") or labelled(c) for c in obj.get("children", []))


def set_image(img, sprite, tint, kind=None, aspect=None, raycast=None):
    # Written on every image the document has (its default value), so that the layers this script adds,
    # which never carry it, are told apart from them.
    img["m_FillCenter"] = True
    img["m_Sprite"] = sprite
    img["m_Color"] = tint
    if kind is not None:
        img["m_Type"] = kind
    if aspect is not None:
        img["m_PreserveAspect"] = aspect
    if raycast is not None:
        img["m_RaycastTarget"] = raycast


class Shape:
    """What the role rules look at in an image's object."""

    def __init__(self, obj, here, depth, screen):
        self.name, self.parent, self.path = here[-1], here[-2] if len(here) > 1 else "", "/".join(here)
        self.root = here[0]
        self.w, self.h = size_of(obj)
        self.small = 0 < self.w <= 100 and 0 < self.h <= 100
        self.stretched, self.depth, self.screen = stretched(obj), depth, screen
        self.button, self.toggle = has(obj, *BUTTON_KINDS), has(obj, "rt.Toggle", "XToggle")
        self.labelled = labelled(obj)
        self.gauge = any(c.get("name") == "Fill" for c in obj.get("children", []))


def named(pattern):
    rx = re.compile(pattern, re.I)
    return lambda s: bool(rx.search(s.name))


def icon_of(shape):
    if re.search(r"background|panel|frame|bar$|box|row", shape.name, re.I):
        return None
    return next((sprite for pattern, sprite in ICONS if pattern.search(shape.name)), None)


class Role:
    """One row of IMAGE_ROLES: when it applies, the picture, tint (a palette name, None for white; or a
    function of the surface under it), alpha, image type and aspect it gives, the surface it is for the texts
    on it (or a function of the surface under it), a raycast choice and extra fields."""

    def __init__(self, test, sprite, tint=None, kind=SIMPLE, alpha=1.0, aspect=None, surface=None, raycast=None,
                 extra=None):
        self.test, self.sprite, self.tint, self.kind, self.alpha = test, sprite, tint, kind, alpha
        self.aspect, self.surface, self.raycast, self.extra = aspect, surface, raycast, extra or {}


WHITE = {"r": 1, "g": 1, "b": 1, "a": 1}
BUTTON_ROLES = re.compile(r"loadout|slot|tile|card|hero|portrait|chest|pin|reward", re.I)
ON_PANEL = {"panel": "panel-raised", "panel-raised": "panel-raised"}

# An image's look by what its object is, the first row that applies; the order matters.
IMAGE_ROLES = [
    Role(lambda s: s.toggle, PANEL, "panel-raised", SLICED, surface="panel-raised"),
    # A close button over a whole dialog: a tap anywhere closes it, nothing is drawn.
    Role(lambda s: s.button and s.stretched and CLOSE_NAME.search(s.name), PLAIN, "overlay", SIMPLE, alpha=0.0),
    Role(lambda s: s.button and CLOSE_NAME.search(s.name) and (
        s.small or s.w == 0 or 0 < s.w <= 128 and 0 < s.h <= 128 and not s.labelled),
         CLOSE, None, SIMPLE, aspect=True, surface="close"),
    Role(lambda s: s.button and re.search(r"info", s.name, re.I) and (s.small or s.w == 0),
         "Art/Icons/Info", None, SIMPLE, aspect=True, surface="button"),
    Role(lambda s: s.button and BUTTON_ROLES.search(s.name), PANEL, "panel-raised", SLICED, surface="panel-raised"),
    Role(lambda s: s.button and PRIMARY.search(s.name), BUTTON, "accent", SLICED, surface="accent"),
    Role(lambda s: s.button, BUTTON, "button", SLICED, surface="button"),
    Role(lambda s: re.search(r"fill$", s.name, re.I) or re.search(r"progress", s.parent, re.I) and
         s.name.lower() == "fill", FILL, "positive", FILLED, surface="positive", extra={"m_FillMethod": 0}),
    Role(named(r"handle"), ROUND, "text", SIMPLE, aspect=True, surface="text"),
    Role(lambda s: s.name == "Bar" and s.root == "StatusBar", PANEL, "background", SLICED, surface="background"),
    # A mana unit's highlight is clear until the meter's pulse lights it; the meter's glow shows once full.
    Role(lambda s: s.name == "Highlight" and re.search(r"mana unit", s.parent, re.I), PLAIN, "text", SIMPLE,
         alpha=0.0, raycast=lambda s: False),
    Role(named(r"^full meter$"), GLOW, "accent", SIMPLE, alpha=0.6, raycast=lambda s: False),
    Role(named(r"^empty meter$"), BAR, "panel", SLICED, surface="panel"),
    Role(named(r"mana unit"), BAR, "button", SLICED, surface="button"),
    # A surface that takes drags and draws nothing.
    Role(lambda s: s.stretched and re.search(r"caroussel|carousel|scroll|viewport|drag|touch", s.name, re.I),
         PLAIN, "overlay", None, alpha=0.0),
    Role(named(r"container$|section$|strip$"), PLAIN, "overlay", None, alpha=0.35),
    Role(lambda s: re.search(r"flash", s.path, re.I), PLAIN, None, None),
    Role(named(r"blackbackground"), PLAIN, "overlay", None, alpha=palette.OVERLAY_ALPHA, surface="overlay"),
    Role(lambda s: s.stretched and re.search(r"splash|background$", s.name, re.I) and s.screen and s.depth <= 3
         and not re.search(r"row|tile|deck\d|slot|slider", s.path, re.I), BACKDROP, None, SIMPLE,
         surface="background"),
    Role(lambda s: OVERLAY_NAMES.search(s.name), PLAIN, "overlay", None, alpha=palette.OVERLAY_ALPHA,
         surface="overlay"),
    Role(lambda s: s.stretched and s.depth <= 1 and s.screen, BACKDROP, None, SIMPLE, surface="background"),
    # A gauge's track, whatever it counts.
    Role(lambda s: s.gauge, BAR, "panel", SLICED, surface="panel"),
    # Badges only mark what lies under them: taps go through to it.
    Role(lambda s: icon_of(s) is not None, icon_of, None, SIMPLE, aspect=True,
         raycast=lambda s: False if icon_of(s) == "Art/Icons/Notification" or s.name == "New" else None),
    Role(named(r"progress|gauge|slider|track"), BAR, "panel", SLICED, surface="panel"),
    Role(lambda s: True, PANEL, lambda under: ON_PANEL.get(under, "panel"), SLICED,
         surface=lambda under: ON_PANEL.get(under, "panel")),
]


class Styler:
    def __init__(self, doc):
        self.doc = doc

    def run(self):
        for root in self.doc.roots():
            self.screen = bool(comps(root, "rt.Canvas"))
            if self.doc.rel == os.path.join("Scenes", "Game.json"):
                self.add_match_backdrop(root)
            self.scale(root)
            self.walk(root, [], surface="background", depth=0)

    def add_match_backdrop(self, root):
        """The level has no background art of its own: the backdrop hangs behind everything, carried by the
        match camera, large enough for its view."""
        for rig in root.get("children", []):
            for cam in rig.get("children", []) if rig.get("name") == "Camera rig" else []:
                if cam.get("name") == "Main Camera" and not any(
                        c.get("name") == "Backdrop" for c in cam.get("children", [])):
                    cam.setdefault("children", []).append({"name": "Backdrop", "components": [
                        {"$type": "rt.Transform", "m_LocalPosition": {"x": 0, "y": 0, "z": 10},
                         "m_LocalScale": {"x": 6, "y": 6, "z": 1}},
                        {"$type": "rt.SpriteRenderer", "m_Sprite": BACKDROP, "m_SortingOrder": -1000}]})

    def scale(self, root):
        if not comps(root, "rt.Canvas") or not stretched(root):
            return
        scalers = comps(root, "rt.CanvasScaler")
        if scalers:
            scalers[0]["m_MatchWidthOrHeight"] = 1
            return
        at_index = next(i for i, c in enumerate(root["components"]) if c.get("$type") == "rt.Canvas") + 1
        root["components"].insert(at_index, json.loads(json.dumps(SCALER)))

    def walk(self, obj, path, surface, depth):
        name = obj.get("name", "")
        here = path + [name]
        self.lay_out_row(obj, here)
        key = (self.doc.rel, "/".join(here))
        images = comps(obj, "rt.Image")
        raw = comps(obj, "rt.RawImage")
        if images:
            surface = self.style_image(obj, images[0], here, surface, depth) or surface
        elif raw:
            # A localized picture carries its own colours (its words would be tinted away).
            localized = comps(obj, "LocalizeRawImage")
            raw[0]["m_Color"] = {"r": 1, "g": 1, "b": 1, "a": 1} if localized else colour("background-light")
        else:
            surface = self.add_layer(obj, here, surface, depth) or surface
        for kind in BUTTON_KINDS:
            for b in comps(obj, kind):
                b.setdefault("m_Colors", {})["m_DisabledColor"] = DISABLED
        for scaler in comps(obj, "rt.CanvasScaler"):
            scaler["m_MatchWidthOrHeight"] = 1
        for c in obj.get("components", []):
            for field, value in COMPONENT_SPRITES.get(c.get("$type"), {}).items():
                c[field] = value
        for t in comps(obj, "rt.Text"):
            self.style_text(obj, t, here, surface, rich=False)
        for t in comps(obj, "rt.RichText"):
            self.style_text(obj, t, here, surface, rich=True)
        for field, values in OVERRIDES.get(key, {}).items():
            target = {"image": images[0] if images else None, "rect": rect_of(obj),
                      "text": (comps(obj, "rt.Text") or comps(obj, "rt.RichText") or [None])[0]}[field]
            if target is not None:
                target.update(values)
        for child in obj.get("children", []):
            self.walk(child, here, surface, depth + 1)

    def lay_out_row(self, obj, here):
        r = rect_of(obj)
        if not r:
            return
        rows = [i for i, n in enumerate(here) if n.endswith("RowTemplate")]
        name = here[-1]
        # A screen's close button or title that the document left stretched over the whole screen: the top
        # right corner below the status bar, the top middle.
        if stretched(obj) and name in BUY_MORE and (name == "BuyMore" or here[-2] == "BuyMore"):
            r.update(BUY_MORE[name])
            return
        # A card's cost on the drop of mana its picture has there.
        if name == "Cost" and len(here) > 1 and re.match(r"(Card \d|Power card)$", here[-2]):
            pos = r.setdefault("m_AnchoredPosition", {})
            pos["x"], pos["y"] = (-66, 106) if here[-2] == "Power card" else (-58, 97)
            return
        # The hero power's mana line, left above the top of the screen: above the power card instead.
        if name == "Hero power" and r.get("m_AnchorMin", {}).get("y") == 1 and r.get("m_AnchoredPosition", {}).get("y", 0) > 0:
            r.update(at(0, 0, 120, 370, 200, 60))
            return
        if name == "Mana text" and r.get("m_AnchoredPosition", {}).get("x") == 0:
            r["m_AnchoredPosition"]["x"] = 50
            return
        if stretched(obj) and name == "InfoButton":
            r.update(at(1, 1, -34, -34, 56, 56))
            return
        if not rows and stretched(obj) and len(here) >= 3 and re.search(r"content$", here[-2], re.I):
            if name == "CloseButton":
                r.update(at(1, 1, -90, -260, 110, 110))
                return
            if name in ("Title", "ChapterName"):
                r.update(rect((0, 1), (1, 1), (0, -260), (-600, 100)))
                return
        in_list = re.search(r"quest|mission|achievement", self.doc.rel, re.I) and len(here) > 1
        if not rows and in_list and here[-2] == "Content" and r.get("m_AnchorMin", {}).get("x") == 0 \
                and r.get("m_AnchorMax", {}).get("x") == 1 and r.get("m_SizeDelta", {}).get("x", 0) == 0:
            # A row of its own in a list whose rows keep their size: as wide as the rows.
            r.update(rect((0, 1), (0, 1), (0, 0), (ROW_SIZE[0], r.get("m_SizeDelta", {}).get("y", ROW_SIZE[1]))))
            return
        if not rows:
            if re.search(r"quest|mission|achievement", self.doc.rel, re.I) and here[-1] == "Content":
                for g in comps(obj, "rt.VerticalLayoutGroup"):
                    g.update(LIST_LAYOUT)
                    if self.doc.rel in CLIPPED_LISTS:
                        g["m_Padding"] = dict(LIST_LAYOUT["m_Padding"], m_Top=8)
            return
        depth = len(here) - 1 - rows[-1]
        if depth > 0 and name == "CloseButton" and stretched(obj):
            return
        name = here[-1]
        if depth == 0:
            r.update(rect((0, 1), (0, 1), (0, 0), ROW_SIZE))
        elif stretched(obj) and name in ROW_PARTS:
            r.update(ROW_PARTS[name])
        elif stretched(obj) and name in REWARD_PARTS and re.match(r"Reward\d?$", here[-2]):
            r.update(REWARD_PARTS[name])

    # A full-screen menu's content gets the backdrop; a popup's content a dimming layer.
    def add_layer(self, obj, here, surface, depth):
        name = here[-1]
        if depth == 0 and name in SCREEN_CANVASES and obj.get("components") is not None:
            # Below everything of the screen: nothing under it to keep from taps, and its nested popups
            # must keep theirs.
            obj["components"].append({"$type": "rt.Image", "m_Sprite": BACKDROP,
                                      "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "m_RaycastTarget": False})
            return "background"
        if (not self.screen or not stretched(obj) or not re.search(r"content$|panel$", name, re.I) or depth > 2
                or re.search(r"content$", here[-2] if len(here) > 1 else "", re.I)
                or re.search(r"strip|pointer|highlight|scroll|tutorialoverlay", "/".join(here), re.I)):
            return self.add_bubble(obj)
        if obj.get("components") is None:
            return None
        popup = re.search(r"popup|info|buy|confirm|exit|rate|support|offer|notice|dialog|details|"
                          r"restriction|levelup|promotion|demotion|lootcap|overlay|story", "/".join(here), re.I)
        if popup:
            obj["components"].append({"$type": "rt.Image", "m_Sprite": PLAIN,
                                      "m_Color": colour("overlay", palette.OVERLAY_ALPHA),
                                      "m_RaycastTarget": KEPT_RAYCAST.get(id(obj), True)})
            return "overlay"
        obj["components"].append({"$type": "rt.Image", "m_Sprite": BACKDROP,
                                  "m_Color": {"r": 1, "g": 1, "b": 1, "a": 1},
                                  "m_RaycastTarget": KEPT_RAYCAST.get(id(obj), True)})
        return "background"

    def add_bubble(self, obj):
        """A speech bubble without a picture of its own gets one behind its text; a locked part is dimmed."""
        if obj.get("name") == "Locked" and stretched(obj) and obj.get("components") is not None:
            obj["components"].append({"$type": "rt.Image", "m_Sprite": PLAIN,
                                      "m_Color": colour("overlay", palette.OVERLAY_ALPHA), "m_RaycastTarget": True})
            return "overlay"
        if comps(obj, "SpeechBubble") and obj.get("components") is not None:
            # Only behind the text: a tap on the bubble still reaches what the dialog takes taps with.
            obj["components"].append({"$type": "rt.Image", "m_Sprite": PANEL, "m_Color": colour("panel-raised"),
                                      "m_Type": SLICED, "m_RaycastTarget": False})
            return "panel-raised"
        return None

    def style_image(self, obj, img, here, surface, depth):
        shape = Shape(obj, here, depth, self.screen)
        for role in IMAGE_ROLES:
            if not role.test(shape):
                continue
            sprite = role.sprite(shape) if callable(role.sprite) else role.sprite
            tint = role.tint(surface) if callable(role.tint) else role.tint
            set_image(img, sprite, WHITE if tint is None else colour(tint, role.alpha), role.kind, role.aspect,
                      raycast=role.raycast(shape) if role.raycast else None)
            img.update(role.extra)
            return role.surface(surface) if callable(role.surface) else role.surface
        return None

    def style_text(self, obj, t, here, surface, rich):
        name = here[-1]
        if self.doc.rel.endswith("CardTile.json") and name == "Level":
            # The tiles measure the size of their level line themselves, from the size range authored.
            t["m_Color"] = colour(palette.TEXT_ON.get(surface, "text"))
            return
        w, h = size_of(obj)
        on = palette.TEXT_ON.get(surface, "text")
        ink = colour(on)
        in_button = surface in ("button", "accent", "close")
        if TITLE.search(name) and not in_button:
            size = palette.TYPE_SIZES["title"] if h == 0 or h >= 80 else palette.TYPE_SIZES["heading"]
        elif in_button or re.search(r"label|button", name, re.I):
            size = palette.TYPE_SIZES["button"]
        elif NUMBER.search(name):
            size = palette.TYPE_SIZES["number"]
        else:
            size = palette.TYPE_SIZES["body"]
        if h:
            size = min(size, max(palette.MIN_TEXT_SIZE, int(h * 0.7)))
        if rich:
            t["m_spriteAsset"] = INLINE_ICONS
            t["m_Color"] = ink
            t["m_fontSize"] = size
            t["m_enableAutoSizing"] = True
            t["m_fontSizeMin"] = palette.MIN_TEXT_SIZE
            t["m_fontSizeMax"] = size
            t.setdefault("m_textAlignment", MIDDLE_CENTER)
            t.setdefault("m_enableWordWrapping", True)
        else:
            t["m_Color"] = ink
            t["m_FontSize"] = size
            t["m_BestFit"] = True
            t["m_MinSize"] = palette.MIN_TEXT_SIZE
            t["m_MaxSize"] = size
            t.setdefault("m_Alignment", MIDDLE_CENTER)


# The match's views and effects are drawn in the level, not on a screen: their pictures and colours come from
# the object configurations and the views' code (the health bars take the player's colour), so nothing is styled.
WORLD_VIEWS = os.path.join("Prefabs", "Match") + os.sep


def documents():
    files = sorted(glob.glob(os.path.join(RES, "Prefabs", "**", "*.json"), recursive=True))
    files = [f for f in files if not os.path.relpath(f, RES).startswith(WORLD_VIEWS)]
    files += [os.path.join(RES, "Scenes", n) for n in ("Boot.json", "MainMenu.json", "ResultScreens.json",
                                                       "Game.json")]
    return files


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    stale = []
    for path in args.files or documents():
        doc = Doc(path)
        before = doc.text
        if json.dumps(doc.data, indent=1) not in (before, before.rstrip("\n")) and not re.search(
                r'"roots"', before):
            continue  # written by hand in another layout; styled by hand
        # Styling starts from the document without the layers this script adds, so a second run is the same.
        strip_added(doc.data)
        Styler(doc).run()
        after = doc.dump()
        if after != before:
            stale.append(doc.rel)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(after)
    if not args.files:
        for path, rel, after in link_art():
            stale.append(rel)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(after)
    verb = "not styled" if args.check else "styled"
    for rel in stale:
        print(f"{verb}: {rel}")
    return 1 if args.check and stale else 0


def link_art():
    """The sprite documents and look-up tables that name art: given the generated pictures. Text edits, so
    that hand-written layouts stay as they are. Returns the documents changed."""
    changed = []

    def edit(rel, fn):
        path = os.path.join(RES, rel)
        with open(path, encoding="utf-8") as f:
            before = f.read()
        after = fn(before)
        if after != before:
            changed.append((path, rel, after))

    for path in sorted(glob.glob(os.path.join(RES, "Icon_*.json"))):
        name = os.path.basename(path)[len("Icon_"):-len(".json")]

        def icon(text, name=name):
            doc = json.loads(text)
            doc["m_Texture"] = "Art/Icons/" + name
            doc["m_Rect"] = {"x": 0, "y": 0, "width": 128, "height": 128}
            return json.dumps(doc, indent=2) + "\n"

        edit(os.path.relpath(path, RES), icon)

    # The card widgets' shape and frames, drawn at their sprites' size.
    for path in sorted(glob.glob(os.path.join(RES, "UI", "Cards", "*.json"))):
        name = os.path.basename(path)[:-len(".json")]

        def card_sprite(text, name=name):
            doc = json.loads(text)
            doc["m_Texture"] = "Art/UI/Cards/" + name
            return json.dumps(doc, indent=2) + "\n"

        edit(os.path.relpath(path, RES), card_sprite)

    def heroes(text):
        return re.sub(r'("m_iconKey": "Heroes/(\w+)",\s*"m_image": )(null|"[^"]*")',
                      lambda m: m.group(1) + '"Art/Heroes/' + m.group(2) + '"', text)

    def card_icons(text):
        doc = json.loads(text)
        keys = {m["m_iconKey"] for m in doc.get("m_rewardIconMapping", [])}
        missing = [c for c in card_pictures() if "Art/Cards/" + c not in keys]
        if not missing:
            return text
        entries = "".join(',\n    {\n      "m_iconKey": "Art/Cards/%s",\n      "m_image": "Art/Cards/%s"\n    }'
                          % (c, c) for c in missing)
        head, sep, tail = text.partition('"m_rewardIconMapping": [')
        body_end = tail.index("\n  ]")
        return head + sep + tail[:body_end] + entries + tail[body_end:]

    def reward_icons(text):
        doc = json.loads(text)
        mapping = doc.setdefault("m_rewardIconMapping", [])
        keys = {m.get("m_iconKey") for m in mapping}
        for key, image in REWARD_ICONS.items():
            if key not in keys:
                mapping.append({"m_iconKey": key, "m_image": image})
        if not doc.get("m_gameModeMarker"):
            # Any, PvP, PvE, PvAI.
            doc["m_gameModeMarker"] = ["Art/Icons/Star", "Art/Icons/Trophy", "Art/Icons/Pin", "Art/Icons/Star"]
        if not doc.get("m_gameModeMarkerWithColor"):
            # One per stage game mode (None ... PVP), coloured by the stage's score.
            doc["m_gameModeMarkerWithColor"] = [
                {"m_redSprite": "Art/Modes/%s_Red" % m, "m_yellowSprite": "Art/Modes/%s_Yellow" % m,
                 "m_greenSprite": "Art/Modes/%s_Green" % m} for m in STAGE_MODES]
        if not doc.get("m_dailyQuestIcons"):
            doc["m_dailyQuestIcons"] = ["Art/Icons/Quest"] * 8  # one per quest category
        out = json.dumps(doc, indent=2) + "\n"
        return out if json.loads(out) != json.loads(text) else text

    edit("UI/UIEditableData.json", lambda t: reward_icons(card_icons(heroes(t))))
    def card_visual(text, card):
        visual = '"m_cardVisual": "Art/Cards/%s"' % card
        if re.search(r'"m_cardVisual": "Art/Cards/[^"]+"', text):
            return text  # the picture it names already (documents are named by their keys, pictures not)
        if '"m_cardVisual"' in text:
            return re.sub(r'"m_cardVisual": (null|"[^"]*")', visual, text)
        # Hero powers had none: it goes after the card's name.
        return re.sub(r'(\n(\s*)"m_name": "[^"]*",)', lambda m: m.group(1) + "\n" + m.group(2) + visual + ",",
                      text, count=1)

    for card in card_files():
        edit("Cards/%s.json" % card, lambda t, card=card: card_visual(t, card))
    return changed


# Icons the menus ask for by the key of what they show (rewards, achievements, quest reward stacks).
REWARD_ICONS = {
    "SOFT_CURRENCY": "Art/Icons/SoftCurrency", "HARD_CURRENCY": "Art/Icons/HardCurrency",
    "EXPERIENCE": "Art/Icons/Experience", "DailyQuests_RewardStack": "Art/Icons/Chest_Free",
    **{"RESOURCE_CARD_TIER%d" % t: "Art/Icons/Shard%d" % t for t in (1, 2, 3)},
    **{"RESOURCE_HERO_TIER%d" % t: "Art/Icons/Shard%d" % t for t in (1, 2, 3)},
    **{"CardRarity%d" % r: "Art/Icons/Star" for r in range(4)},
    **{"Achievement_" + k: "Art/Icons/Achievement" for k in (
        "Arena", "Cards", "Chests", "Heroes", "Level", "Login", "Quests", "Tutorial", "Win")},
}


STAGE_MODES = ["None", "FindAndCollect", "Destroy", "Escort", "Catch", "Race", "Survival", "BossFight", "Puzzle",
               "PVP"]


def card_files():
    return sorted(os.path.basename(p)[:-5] for p in glob.glob(os.path.join(RES, "Cards", "*.json")))


# The card pictures: the one each card document names, else the document's own name.
def card_pictures():
    pictures = set()
    for card in card_files():
        with open(os.path.join(RES, "Cards", card + ".json")) as f:
            found = re.search(r'"m_cardVisual": "Art/Cards/([^"]+)"', f.read())
        pictures.add(found.group(1) if found else card)
    return sorted(pictures)


# Whether a layer this script added takes taps, as the document has it now: a document may turn it off
# (a page that leaves the screen to what lies under it) and a new run keeps that.
KEPT_RAYCAST = {}


def added_layer(c):
    return c.get("$type") == "rt.Image" and (
        c.get("m_Sprite") in (PLAIN, BACKDROP) and set(c) == {"$type", "m_Sprite", "m_Color", "m_RaycastTarget"} or
        c.get("m_Sprite") == PANEL and set(c) == {"$type", "m_Sprite", "m_Color", "m_Type", "m_RaycastTarget"})


def strip_added(node):
    """Takes off the layers this script adds (canvas scalers stay: a document may have its own)."""
    if isinstance(node, dict):
        if isinstance(node.get("components"), list):
            for c in node["components"]:
                if added_layer(c):
                    KEPT_RAYCAST[id(node)] = c["m_RaycastTarget"]
            node["components"] = [c for c in node["components"] if not added_layer(c)]
        for v in node.values():
            strip_added(v)
    elif isinstance(node, list):
        for v in node:
            strip_added(v)


if __name__ == "__main__":
    sys.exit(main())
