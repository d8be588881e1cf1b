#!/usr/bin/env python3
"""Writes tools/peers/play/static-rows.json: the static tables the desk's lobby sends, as rows spelled as
their records declare their fields, made from the content the offline lobby reads (the offline lobby data
asset and the tables it names), so that a player sees the same cards, chests, quests and events online and
offline. Run it again after changing that content; tests/tools/peers/PlayLobbyTest.cpp checks the rows
against the content.

usage: tools/peers/play/static-rows.py [--check]   (--check: fail when the file is not up to date)
"""
import json
import os
import sys
from datetime import datetime, timezone

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")
OUT = os.path.join(ROOT, "tools", "peers", "play", "static-rows.json")


def text(path):
    with open(os.path.join(RESOURCES, path), encoding="utf-8") as f:
        return f.read()


def asset(path):
    return json.loads(text(path + ".json"))


def sheet(path):
    """The rows of a tab-separated table under its header, as dictionaries by column name."""
    lines = [line.rstrip("\r") for line in text(path + ".tsv").split("\n")]
    header = lines[0].split("\t")
    rows = []
    for line in lines[1:]:
        if not line:
            continue
        cells = line.split("\t")
        cells += [""] * (len(header) - len(cells))
        rows.append(dict(zip(header, cells)))
    return rows


def flag(cell):
    low = cell.strip().lower()
    if low not in ("true", "false"):
        raise ValueError("not a flag: " + cell)
    return low == "true"


def number(cell):
    return int(cell) if cell.strip() else 0


def real(cell):
    return float(cell) if cell.strip() else 0.0


def date(cell):
    # MM-dd-yyyy HH:mm, UTC
    return int(datetime.strptime(cell, "%m-%d-%Y %H:%M").replace(tzinfo=timezone.utc).timestamp())


def span(cell):
    # d.HH:mm
    days, clock = cell.split(".")
    hours, minutes = clock.split(":")
    return (int(days) * 24 + int(hours)) * 3600 + int(minutes) * 60


def name_of(ref):
    return ref.rsplit("/", 1)[-1]


def build():
    data = asset("Singletons/FakeLobbyData")
    upgrades = asset(data["m_upgradesData"])
    tables = {}

    tables["VANTOR_ArenaTrophyData"] = [
        {"arenaId": number(r["ArenaId"]), "winBase": real(r["WinBase"]), "lossBase": real(r["LossBase"]),
         "winMultiplier": real(r["WinMultiplier"]), "lossMultiplier": real(r["LossMultiplier"]),
         "minTrophies": number(r["MinTrophies"]), "demoteTrophies": number(r["DemoteTrophies"]),
         "minWin": number(r["MinWin"]), "maxWin": number(r["MaxWin"]),
         "minLoss": number(r["MinLoss"]), "maxLoss": number(r["MaxLoss"])}
        for r in sheet(data["m_ArenaTrophyData"])]

    tables["VANTOR_StaticDailyQuestData"] = [
        {"id": i, "dailyQuestName": r["QuestId"], "textString": r["TextKey"], "prerequisite": r["Prerequisite"],
         "prerequisiteVariable01": r["PrerequisiteId"], "arenaMin": number(r["ArenaMin"]),
         "arenaMax": number(r["ArenaMax"]), "questCategory": r["Category"], "questReq": r["QuestReq"],
         "amount": number(r["Amount"]), "variable1": r["Variable1"], "variable2": r["Variable2"],
         "variable3": r["Variable3"], "variable4": r["Variable4"], "shortcutAddress": r["ShortcutAddress"],
         "lootTable": r["RewardId"]}
        for i, r in enumerate(sheet(data["m_dailyQuestsData"]), 1)]

    tables["VANTOR_AchievementsData"] = [
        {"id": number(r["Id"]), "achievementName": r["AchievementId"], "parent": r["Parent"],
         "keepCountForChilds": r["KeepCountForChilds"] == "YES", "questReq": r["QuestReq"],
         "amount": number(r["Amount"]), "variable1": r["Variable1"], "variable2": r["Variable2"],
         "variable3": r["Variable3"], "variable4": r["Variable4"], "shortcutAddress": r["ShortcutAddress"],
         "textString": r["TextKey"], "questIcon": r["Icon"]}
        for r in sheet(data["m_achievementsData"])]

    tables["VANTOR_MissionData"] = [
        {"id": number(r["Id"]), "missionId": r["MissionId"], "chapterId": number(r["Chapter"]),
         "fogSectionId": number(r["Section"]), "questReq": r["QuestReq"], "amount": number(r["Amount"]),
         "variable1": r["Variable1"], "variable2": r["Variable2"], "variable3": r["Variable3"],
         "variable4": r["Variable4"], "textString": r["TextKey"], "questIcon": r["Icon"]}
        for r in sheet(data["m_missionsData"])]

    tables["VANTOR_PVPChestRewards"] = [
        {"id": i, "order": number(r["Order"]), "name": r["ChestId"],
         "openingTimePerChest": number(r["OpeningHours"]), "growingChestOpeningTime": number(r["OpeningHours"])}
        for i, r in enumerate(sheet(data["m_PvpChestRewards"]), 1)]

    chests = [line.rstrip("\r") for line in text(data["m_chestList"] + ".txt").split("\n")]
    tables["VANTOR_ChestList"] = [
        {"id": i, "name": name, "numRewards": 0} for i, name in enumerate([c for c in chests if c], 1)]

    tables["VANTOR_LootRewardValue"] = [
        {"id": i, "rewardName": r["RewardId"], "rewardValue": number(r["Value"])}
        for i, r in enumerate(sheet(data["m_lootRewardValue"]), 1)]

    # The text key the client shows travels as the description, as the offline table's text key.
    tables["VANTOR_SpecialEventQuestsData"] = [
        {"id": i, "dailyQuestName": r["QuestId"], "description": r["TextKey"], "textString": r["TextKey"],
         "prerequisite": r["Prerequisite"], "prerequisiteVariable": r["PrerequisiteId"],
         "arenaMin": number(r["ArenaMin"]), "arenaMax": number(r["ArenaMax"]), "questCategory": r["Category"],
         "questReq": r["QuestReq"], "questReqDescription": r["QuestReqDescription"],
         "amount": number(r["Amount"]), "variable1": r["Variable1"], "variable2": r["Variable2"],
         "variable3": r["Variable3"], "variable4": r["Variable4"], "rewardType1": r["RewardType1"],
         "rewardAmount1": number(r["RewardAmount1"]), "shortcutAddress": r["ShortcutAddress"],
         "eventName": r["EventName"], "lootTable": r["RewardId"]}
        for i, r in enumerate(sheet(data["m_specialEventQuestsData"]), 1)]

    # A section of -1 (an event mission open on every section) has no unsigned spelling: the chapter's first
    # section, open from the start, stands for it.
    tables["VANTOR_SpecialEventMissionsData"] = [
        {"id": number(r["Id"]), "missionName": r["MissionId"], "chapterId": number(r["Chapter"]),
         "fogSectionId": max(0, number(r["Section"])), "questReq": r["QuestReq"], "amount": number(r["Amount"]),
         "variable1": r["Variable1"], "variable2": r["Variable2"], "variable3": r["Variable3"],
         "variable4": r["Variable4"], "textString": r["TextKey"], "eventName": r["EventName"],
         "questIcon": r["Icon"]}
        for r in sheet(data["m_specialEventMissionsData"])]

    distributors = []
    for i, r in enumerate(sheet(data["m_stackDistributors"]), 1):
        row = {"id": i, "stackDistributorName": r["Id"], "stacks": number(r["Stacks"]),
               "totalAmount": number(r["TotalAmount"]), "acceptableDeviation": real(r["AcceptableDeviation"]),
               "fixedRewardTableId": r["FixedRewardTableId"], "fixedRewardAmount": number(r["FixedRewardAmount"])}
        for k in range(4):
            row["cardTables%d" % k] = r["CardsTable_%d" % (k + 1)]
            row["cardProbabilities%d" % k] = real(r["CardsProbability_%d" % (k + 1)])
        distributors.append(row)
    tables["VANTOR_StackDistributors"] = distributors

    tables["VANTOR_SpecialEventsData"] = [
        {"id": number(r["Id"]), "title": r["EventName"], "description": r["Description"],
         "startDate": date(r["StartDate"]), "duration": span(r["Duration"]), "endDate": date(r["EndDate"]),
         "recurringFixedDelay": number(r["RecurringFixedDelay"]), "recurringDate": r["RecurringDate"],
         "entryDuration": span(r["EntryDuration"]), "active": flag(r["Active"]),
         "minPlayerLevel": r["MinPlayerLevel"], "maxPlayerLevel": r["MaxPlayerLevel"],
         "minHighestPlayerArena": r["MinHighestPlayerArena"], "maxCurrentPlayerArena": r["MaxCurrentPlayerArena"],
         "visibleToAll": flag(r["VisibleToAll"]), "minCampaignChapter": r["MinCampaignChapter"],
         "eventCostCurrency": r["EventCostCurrency"], "eventCostAmount": number(r["EventCostAmount"]),
         "eventMainQuest": r["EventMainQuest"], "eventMainMission": r["EventMainMission"],
         "eventAutoClaim": span(r["EventAutoClaim"]), "keepProgression": flag(r["KeepProgression"])}
        for r in sheet(data["m_specialEventData"])]

    rarities = ["m_common", "m_rare", "m_epic", "m_legendary"]
    for table, key in (("VANTOR_HeroUpgradesData", "m_heroesLevelsDataPerRarity"),
                       ("VANTOR_CardUpgradesData", "m_cardsLevelsDataPerRarity")):
        rows = []
        for rarity, name in enumerate(rarities):
            for step in upgrades[key][name]:
                rows.append({"id": len(rows) + 1, "rarity": rarity, "level": step["m_level"],
                             "duplicates": step["m_duplicates"], "softCurrency": step["m_softCurrency"],
                             "xpGained": step["m_xpGained"], "resourceTier1": step["m_resourceTier1"],
                             "resourceTier2": step["m_resourceTier2"], "resourceTier3": step["m_resourceTier3"]})
        tables[table] = rows

    # The leveled lists by their table's name, and their entries by the list's id.
    lists, rewards = [], []
    for i, ref in enumerate(data["m_leveledLists"], 1):
        lists.append({"id": i, "name": name_of(ref)})
        for r in sheet(ref):
            rewards.append({"id": len(rewards) + 1, "leveledListsId": i, "itemName": r["ItemId"],
                            "level": number(r["Level"]), "amountMin": number(r["AmountMin"]),
                            "amountMax": number(r["AmountMax"]),
                            "individualRollsForAmount": flag(r["IndividualRollsForAmount"]),
                            "probability": real(r["Probability"])})
    tables["VANTOR_LeveledLists"] = lists
    tables["VANTOR_Rewards"] = rewards

    tables["VANTOR_InventoryItemLookup"] = [
        {"id": i, "itemName": r["ItemId"], "itemType": r["ItemType"],
         "onlyMatchingLevel": flag(r["OnlyMatchingLevel"]), "calcForAllItems": flag(r["CalculateForAllItems"]),
         "lootTableFilename": r["LootTable"], "iconName": r["Icon"]}
        for i, r in enumerate(sheet(data["m_inventoryLookUpTable"]), 1)]

    tables["VANTOR_CardDefinitionData"] = [
        {"id": i + 1, "lookupId": h, "rarity": data["m_rarityValues"][i], "type": data["m_typeValues"][i],
         "arenaId": 0}
        for i, h in enumerate(data["m_cardsKeyHashCodes"])]

    levels = upgrades["m_playerDataPerLevelForExport"]
    tables["VANTOR_PlayerLevelData"] = [
        {"levelId": l["m_level"], "cumulativeExperience": l["m_cumulativeExperience"],
         "heroBaseHealthMultiplier": l["m_heroBaseHealthMultiplier"],
         "heroHealthRegenSpeedMultiplier": l["m_heroHealthRegenSpeedMultiplier"],
         "heroArmorBaseHealthMultiplier": l["m_heroArmorBaseHealthMultiplier"],
         "heroArmorHealthCapMultiplier": l["m_heroArmorHealthCapMultiplier"]}
        for l in levels]
    # One feature per level, by position from level 1: the levels past the last one that unlocks something
    # send none (each level keeps the features of the level below it).
    features = []
    for l in levels:
        unlocks = l["m_unlockableFeatures"]
        if not unlocks:
            break
        if len(unlocks) > 1:
            sys.exit("level %d unlocks more than one feature: a row holds one" % l["m_level"])
        features.append({"id": len(features) + 1, "featureId": unlocks[0]["m_feature"],
                         "levelId": unlocks[0]["m_level"]})
    if any(l["m_unlockableFeatures"] for l in levels[len(features):]):
        sys.exit("a level after one without unlocks unlocks a feature: rows go by position")
    tables["VANTOR_UnlockableFeatures"] = features

    tables["VANTOR_LootCapsPerChapter"] = [
        {"id": i, "value": v} for i, v in enumerate(data["m_lootCapsPerChapters"], 1)]

    store = asset("Catalogue/StoreData")
    tables["VANTOR_ProductDefinition"] = [
        {"id": p["m_id"], "displayName": p["m_nameKey"]["_key"]} for p in store["_catalogProductsDef"]]
    return tables


def render(tables):
    out = ['{', '  "source": "made by tools/peers/play/static-rows.py from assets/resources: run it again, '
                'do not edit",', '  "staticRows": {']
    names = list(tables)
    for n, name in enumerate(names):
        out.append('    "%s": [' % name)
        rows = tables[name]
        for i, row in enumerate(rows):
            out.append("      " + json.dumps(row, ensure_ascii=False) + ("," if i + 1 < len(rows) else ""))
        out.append("    ]" + ("," if n + 1 < len(names) else ""))
    out += ["  }", "}", ""]
    return "\n".join(out)


def main():
    made = render(build())
    if "--check" in sys.argv[1:]:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != made:
                sys.exit(OUT + " is not up to date: run tools/peers/play/static-rows.py")
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(made)


if __name__ == "__main__":
    main()
