/*
 * Draws what a hero shows while a card is being aimed: areas, walking paths, throw arcs, direction
 * arrows, an aim line and a drop line. BuildOn creates the objects hidden, the Show methods place,
 * tint and activate them, and the Hide methods switch them off. Several previews share objects:
 * the throw and play-at-position previews use the same line and landing mark, and path and throw
 * fill the same position buffer. The affected area is also written to the player's zone data. The
 * card's drag offset is static and kept from the first Show that sets it until a Hide resets it,
 * so previews that set it need their matching Hide.
 */
#include "view/actors/CardPlayPreviews.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "Resources.h"
#include "gamedata/GameConstants.h"
#include "gamedata/GameVariables.h"
#include "match/cardplay/CardPlay.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "match/pathfinding/PlatformUtils.h"
#include "rendering/Sprite.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "view/actors/PlayerController.h"
#include "view/camera/CameraManager.h"
#include "view/hud/DirectionArrows.h"
#include "view/input/CardDraggable.h"
#include "view/input/PreviewCurves.h"

namespace ProjectVantor::View {

using CardModel::AreaShape;
using Geometry = IHeroPreviews::UIFeedbackGeometry;

namespace {

// Keeps the depth of the given transform, so moving a preview in the level plane does not change
// its z; without a transform z is 0.
rt::Vector3 At(rt::Vector2 p, const rt::Transform* keepZ = nullptr) {
    return {p.x, p.y, keepZ ? keepZ->GetPosition().z : 0};
}
rt::Vector3 Up(rt::Vector2 d) {
    return {d.x, d.y, 0};
}
void Show(const rt::Transform* t, bool show) {
    if (t && t->GetGameObject()) t->GetGameObject()->SetActive(show);
}
template <class T>
void Show(const rt::Ref<T>& component, bool show) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(show);
}
rt::Color WithAlpha(rt::Color c, float alpha) {
    c.a = alpha;
    return c;
}
// The renderer keeps its own alpha: a sprite at alpha 0.4 tinted with an opaque colour stays at
// 0.4.
void Tint(rt::SpriteRenderer* r, rt::Color c) {
    if (r) r->SetColor(WithAlpha(c, r->GetColor().a));
}
// An empty name gives null without a resource lookup. Callers treat null differently: the
// placement preview loses its sprite, the custom direction keeps the one it has.
rt::Sprite* SpriteNamed(const std::string& name) {
    return name.empty() ? nullptr : rt::Resources::Load<rt::Sprite>(name);
}
// The card drag's screen offset, from a world vector, when the camera rig is there.
void SetDragOffsetOnce(rt::Vector2 world) {
    // Zero means not set yet. The first Show of a drag fixes the offset, and the calls of later
    // frames leave it alone until ResetDragOffset.
    if (CardDraggable::m_cardDraggableScreenOffset != rt::Vector2{0, 0}) return;
    // Without a camera rig the offset stays zero, so a later call tries again.
    if (!CameraManager::HasInstance()) return;
    CardDraggable::m_cardDraggableScreenOffset = CameraManager::Instance()->GetVectorInScreenSpace(world);
}
void ResetDragOffset() {
    CardDraggable::m_cardDraggableScreenOffset = {0, 0};
}

// The child starts inactive. Where a sprite is nested under a toggled parent, the sprite must be
// activated once by hand, because afterwards only the parent is switched.
rt::GameObject* PreviewChild(rt::GameObject* parent, const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->SetActive(false);
    return go;
}
rt::SpriteRenderer* SpriteChild(rt::GameObject* parent, const char* name) {
    rt::GameObject* go = PreviewChild(parent, name);
    auto* r = go->AddComponent<rt::SpriteRenderer>();
    r->SetSprite(rt::Sprite::CreatePlaceholder(name, 32, 32));
    return r;
}
rt::LineRenderer* LineChild(rt::GameObject* parent, const char* name) {
    auto* line = PreviewChild(parent, name)->AddComponent<rt::LineRenderer>();
    // The positions handed to these lines are level coordinates, so they must not be moved a
    // second time by the hero they hang under.
    line->SetUseWorldSpace(true);
    return line;
}

}  // namespace

rt::Color CardPlayPreviews::GetCardPlayFeedbackColor(bool canPlay) {
    return canPlay ? GameConstants::CAN_PLAY_COLOR : GameConstants::CANNOT_PLAY_COLOR;
}

// Only the playable colour has a light variant; a blocked crosshair uses the same colour as the
// other feedback.
rt::Color CardPlayPreviews::GetCrosshairColor(bool canPlay) {
    return canPlay ? GameConstants::CAN_PLAY_COLOR_LIGHT : GameConstants::CANNOT_PLAY_COLOR;
}

// The component goes on the hero's own object and not on the preview root, because Player() looks
// for the PlayerController on the component's object.
CardPlayPreviews* CardPlayPreviews::BuildOn(rt::GameObject& heroRoot) {
    rt::GameObject* root = PreviewChild(&heroRoot, "CardPlayPreviews");
    // The root stays active for good, since an inactive root would hide each preview below it
    // whatever its own state.
    root->SetActive(true);
    auto* previews = heroRoot.AddComponent<CardPlayPreviews>();

    rt::GameObject* frame = PreviewChild(root, "PlayAnywhereFrame");
    auto* anywhere = frame->AddComponent<PlayAnywhereAnimation>();
    anywhere->_sprite = SpriteChild(frame, "PlayAnywhereSprite");
    // Active from the start under an inactive frame, so switching the frame alone shows or hides
    // both.
    anywhere->_sprite->GetGameObject()->SetActive(true);
    previews->_interactionPlayAnywhere = anywhere;

    rt::GameObject* aimLine = PreviewChild(root, "AimLine");
    previews->_interactionAimLineTransform = aimLine->GetTransform();
    rt::SpriteRenderer* dashed = SpriteChild(aimLine, "AimDashedLine");
    dashed->GetGameObject()->SetActive(true);
    // The aim preview writes its colour, length and threshold into the dashed line's material,
    // which Awake fetches from this renderer; the material must therefore be set before Awake runs
    // below.
    dashed->SetSharedMaterial(rt::New<rt::Material>());
    previews->_interactionAimDashedLine = dashed;

    // A circle is two objects: the parent is moved, scaled and switched, the sprite below it is
    // tinted. Both are handed back through the references.
    auto circle = [&](const char* parentName, const char* name, rt::Ref<rt::Transform>& parent,
                      rt::Ref<rt::SpriteRenderer>& renderer) {
        rt::GameObject* p = PreviewChild(root, parentName);
        parent = p->GetTransform();
        renderer = SpriteChild(p, name);
        renderer->GetGameObject()->SetActive(true);
    };
    circle("StartCircle", "StartCircleSprite", previews->_interactionStartCircleParentTransform,
           previews->_interactionStartCircle);
    circle("DestinationCircle", "DestinationCircleSprite",
           previews->_interactionDestinationCircleParentTransform, previews->_interactionDestinationCircle);
    // A rectangle needs no parent: one object is moved, scaled, switched and tinted, which is why
    // GeometryObject takes its transform from the renderer.
    previews->_interactionStartRectangle = SpriteChild(root, "StartRectangle");
    previews->_interactionDestinationRectangle = SpriteChild(root, "DestinationRectangle");

    rt::GameObject* direction = PreviewChild(root, "Direction");
    previews->_directionRendererTransform = direction->GetTransform();
    direction->AddComponent<rt::ParticleSystem>();
    previews->_directionArrows = direction->AddComponent<DirectionArrows>();

    rt::GameObject* crosshair = PreviewChild(root, "Crosshair");
    previews->_crosshairRendererTransform = crosshair->GetTransform();
    SpriteChild(crosshair, "CrosshairSprite")->GetGameObject()->SetActive(true);

    previews->_placementPreview = SpriteChild(root, "PlacementPreview");
    previews->_placementPreviewTransform = previews->_placementPreview->GetTransform();
    previews->_pathRenderer = LineChild(root, "PathLine");
    previews->_fallOffPlatformArrow = SpriteChild(root, "FallOffPlatformArrow");
    previews->_pathRendererArrowHead = SpriteChild(root, "PathArrowHead");
    previews->_throwRenderer = LineChild(root, "ThrowLine");

    rt::GameObject* aoeCircle = PreviewChild(root, "AoeCircle");
    previews->_aoeCircle = aoeCircle->GetTransform();
    rt::SpriteRenderer* aoeCircleSprite = SpriteChild(aoeCircle, "AoeCircleSprite");
    aoeCircleSprite->GetGameObject()->SetActive(true);
    // Kept as a list because tinting an area of effect walks over its renderers, and a shape may
    // consist of several.
    previews->_aoeCircleRenderers = {aoeCircleSprite};
    rt::GameObject* aoeRectangle = PreviewChild(root, "AoeRectangle");
    previews->_aoeRectangle = aoeRectangle->GetTransform();
    rt::SpriteRenderer* aoeRectangleSprite = SpriteChild(aoeRectangle, "AoeRectangleSprite");
    aoeRectangleSprite->GetGameObject()->SetActive(true);
    previews->_aoeRectangleRenderers = {aoeRectangleSprite};

    previews->_throwLandingMark = SpriteChild(root, "LandingMark");
    previews->_dropArrowRenderer = SpriteChild(root, "DropArrow");
    previews->_aimAndDropRenderer = SpriteChild(root, "AimAndDropIcon");
    previews->_customDirectionRenderer = SpriteChild(root, "CustomDirection");
    previews->_customDirectionTransform = previews->_customDirectionRenderer->GetTransform();
    // The caches are taken when the component wakes; the objects above did not exist yet.
    previews->Awake();
    return previews;
}

void CardPlayPreviews::Awake() {
    // BuildOn calls Awake by hand once the objects exist, so it can run more than once; without
    // clearing, the crosshair renderers would be listed twice.
    _crossHairRenderers.clear();
    if (rt::Transform* crosshair = _crosshairRendererTransform.Get()) {
        std::vector<rt::SpriteRenderer*> found;
        // The crosshair is hidden outside a preview, so the search has to include inactive
        // objects.
        crosshair->GetGameObject()->GetComponentsInChildren(found, true);
        for (rt::SpriteRenderer* r : found) _crossHairRenderers.emplace_back(r);
    }
    if (rt::SpriteRenderer* dashed = _interactionAimDashedLine.Get())
        _aimDashedLineMaterial = dashed->GetMaterial();
    if (PlayAnywhereAnimation* frame = _interactionPlayAnywhere.Get())
        _playAnywhereRenderer = frame->GetGameObject()->GetComponentInChildren<rt::SpriteRenderer>(true);
}

PlayerController* CardPlayPreviews::Player() const {
    return GetGameObject() ? GetGameObject()->GetComponent<PlayerController>() : nullptr;
}

// Outside a running match the result is a level with no platforms and no walls, so landing
// searches need no special case. The empty lists are static to outlive the returned value.
LevelPlatforms CardPlayPreviews::Level() const {
    static const std::vector<Match::Platform1D*> none1D;
    static const std::vector<Match::Platform2D*> none2D;
    if (const Match::LevelBuilder* level = Match::RunningMatch::Level())
        return {level->Platforms1D(), level->Platforms2D(), level->CreatedWalls()};
    return {none1D, none2D, none1D};
}

float CardPlayPreviews::GetPathRendererGravity() const {
    const Match::CardPlay* cards = Match::RunningMatch::Cards();
    const GameVariables* variables = cards ? cards->MatchReads().Variables() : nullptr;
    // Falls back to plain gravity when there is no match or no variables. With a gravity of -10, a
    // multiplier of 1.5 would give -15.
    const float multiplier = variables ? variables->m_followPathGravityMultiplier : 1;
    return GameConstants::GRAVITY.y * multiplier;
}

// Publishes the area on the player for others to read. Each call overwrites the whole zone, so a
// Show repeated every frame keeps it current; without a player it does nothing.
void CardPlayPreviews::SetZone(const Area& area, rt::Vector2 centre, const TargetMask& targetMask,
                               rt::Vector2 direction) {
    PlayerController* player = Player();
    if (!player) return;
    AoeFeedbackZoneData& zone = player->AoeFeedbackZone;
    zone.m_active = true;
    zone.m_area = area;
    zone.m_center = centre;
    zone.m_layer = targetMask.m_layer;
    zone.m_targetTeam = targetMask.m_targetTeam;
    zone.m_direction = direction;
}

// Only the flag is dropped. The remaining fields keep their last values, so they mean something
// only while m_active is set.
void CardPlayPreviews::ClearZone() {
    if (PlayerController* player = Player()) player->AoeFeedbackZone.m_active = false;
}

// ---- Shapes --------------------------------------------------------------------------------------------

rt::Transform* CardPlayPreviews::GeometryObject(const Area& area, UIFeedbackGeometry kind, bool start) const {
    // Showing and hiding both find their object here, so a shape must be hidden with the same area
    // shape, kind and start flag it was shown with. Hiding with a circle area would leave a shown
    // rectangle active.
    const bool rectangle = area.m_areaShape == AreaShape::RECTANGLE;
    switch (kind) {
        case Geometry::AreaOfEffect:
            return rectangle ? _aoeRectangle.Get() : _aoeCircle.Get();
        case Geometry::PlayArea:
            // There is one placement preview for both shapes, and the start flag does not matter
            // for it.
            return _placementPreviewTransform.Get();
        case Geometry::Interaction:
            if (rectangle) {
                rt::SpriteRenderer* r =
                    start ? _interactionStartRectangle.Get() : _interactionDestinationRectangle.Get();
                return r ? r->GetTransform() : nullptr;
            }
            return start ? _interactionStartCircleParentTransform.Get()
                         : _interactionDestinationCircleParentTransform.Get();
    }
    return nullptr;
}

void CardPlayPreviews::ShowGeometry(rt::Transform* geometry, rt::Vector2 position, rt::Vector2 offset,
                                    rt::Vector2 size) {
    if (!geometry) return;
    Show(geometry, true);
    geometry->SetPosition(At(position + offset, geometry));
    // The size becomes the scale directly: a circle of radius 3 arrives as (3, 3) and ends as
    // scale (3, 3, 1).
    geometry->SetLocalScale({size.x, size.y, 1});
}

// Picks size and renderer by kind, then finds the object through GeometryObject, places it and
// tints it. The sprite arguments count only for PlayArea, and the start flag only for Interaction.
void CardPlayPreviews::ShowFeedbackGeometry(rt::Vector2 position, const Area& area, bool canPlay,
                                            UIFeedbackGeometry kind, bool start, bool ignoreAreaOffset,
                                            const std::string& placementSprite, float placementSpriteSize) {
    const bool rectangle = area.m_areaShape == AreaShape::RECTANGLE;
    rt::Vector2 size{1, 1};
    rt::SpriteRenderer* tinted = nullptr;
    switch (kind) {
        case Geometry::AreaOfEffect:
            size = rectangle ? area.m_size : rt::Vector2{area.m_radius, area.m_radius};
            break;
        case Geometry::PlayArea:
            tinted = _placementPreview.Get();
            // Replaced on every call, so a sprite left by an earlier card cannot linger; an empty
            // name clears it.
            if (tinted) tinted->SetSprite(SpriteNamed(placementSprite));
            size = rt::Vector2{1, 1} * placementSpriteSize;
            break;
        case Geometry::Interaction:
            tinted = rectangle
                         ? (start ? _interactionStartRectangle.Get() : _interactionDestinationRectangle.Get())
                         : (start ? _interactionStartCircle.Get() : _interactionDestinationCircle.Get());
            size = rectangle ? area.m_size : rt::Vector2{area.m_radius, area.m_radius};
            break;
    }
    rt::Transform* geometry = GeometryObject(area, kind, start);
    // A size of zero on both axes means hide. The aim preview relies on this: it passes sprite
    // size 0 for the play area, which gives (0, 0) and switches the placement preview off. A size
    // such as (0, 2) is still shown.
    if (size.x == 0 && size.y == 0) {
        Show(geometry, false);
        return;
    }
    ShowGeometry(geometry, position, ignoreAreaOffset ? rt::Vector2{0, 0} : area.m_offset, size);
    const rt::Color t = GetCardPlayFeedbackColor(canPlay);
    // An area of effect can have several renderers and is tinted through its list below; the other
    // kinds have the single one chosen above.
    if (kind != Geometry::AreaOfEffect) {
        Tint(tinted, t);
        return;
    }
    for (const rt::Ref<rt::SpriteRenderer>& r : rectangle ? _aoeRectangleRenderers : _aoeCircleRenderers)
        Tint(r.Get(), t);
}

void CardPlayPreviews::HideFeedbackGeometry(const Area& area, UIFeedbackGeometry kind, bool start) {
    Show(GeometryObject(area, kind, start), false);
}

// All three lookups use the start area's shape, and the interaction shape meant is the start one;
// a destination shape shown with start false is hidden by HidePathRenderer.
void CardPlayPreviews::HideAllFeedbackGeometry(const Area& startArea) {
    HideFeedbackGeometry(startArea, Geometry::Interaction, true);
    HideFeedbackGeometry(startArea, Geometry::AreaOfEffect, true);
    HideFeedbackGeometry(startArea, Geometry::PlayArea, true);
}

// ---- Path ----------------------------------------------------------------------------------------------

void CardPlayPreviews::PathRendererDrawStraightLine(rt::Vector2 start, rt::Vector2 end) {
    // The samples are scratch space for one segment and are cleared each time, while the renderer
    // positions are only appended to. That lets segments chain into one line, and it is the caller
    // who must empty the positions before the first segment.
    _samples.clear();
    PreviewCurves::StraightLine(start, end, _samples, _distanceBetweenGizmos);
    for (rt::Vector2 s : _samples) _pathPositionsForRenderer.push_back({s.x, s.y, 0});
}

void CardPlayPreviews::PathRendererDrawParabola(rt::Vector2 start, rt::Vector2 end, float airSpeed,
                                                float overshootLength) {
    _samples.clear();
    // Uses the same gravity as the throw sprite's position, so curve and sprite agree.
    PreviewCurves::Parabola(start, end, airSpeed, GetPathRendererGravity(), overshootLength, _samples,
                            _distanceBetweenGizmos);
    for (rt::Vector2 s : _samples) _pathPositionsForRenderer.push_back({s.x, s.y, 0});
}

void CardPlayPreviews::PathRendererDrawArrowHead() {
    rt::SpriteRenderer* head = _pathRendererArrowHead.Get();
    rt::LineRenderer* line = _pathRenderer.Get();
    if (!head || !line) return;
    const int count = line->GetPositionCount();
    // A direction needs two points; with fewer the head is hidden.
    if (count < 2) {
        Show(_pathRendererArrowHead, false);
        return;
    }
    const rt::Vector3 last = line->GetPosition(count - 1), before = line->GetPosition(count - 2);
    const rt::Vector2 d{last.x - before.x, last.y - before.y};
    // The angle is taken from the height difference without its sign, and the sign is put back for
    // a falling end. A last step of (1, 1) gives 45 degrees, (1, -1) gives -45 and (-1, -1) gives
    // -135.
    float angle = std::atan2(std::fabs(d.y), d.x) * 180 / static_cast<float>(M_PI);
    if (last.y < before.y) angle = -angle;
    head->GetTransform()->SetPosition(last);
    head->GetTransform()->SetEulerAngles({0, 0, angle});
}

void CardPlayPreviews::UpdatePathRenderer(const std::vector<Match::PathPoint>& path, float airSpeed,
                                          bool jumpsOnly, bool isInCardsContainer, const Area& startArea,
                                          const Area&, const Area& areaOfEffect, bool canPlay,
                                          const TargetMask& targetMask, const std::string& endSprite,
                                          float endSpriteSize) {
    // While the card is in the container, only the line and its head are hidden here; the shapes
    // and the zone stay as they are until HidePathRenderer.
    Show(_pathRenderer, !isInCardsContainer);
    Show(_pathRendererArrowHead, !isInCardsContainer);
    if (isInCardsContainer || path.empty()) return;
    const rt::Color t = GetCardPlayFeedbackColor(canPlay);
    if (rt::LineRenderer* line = _pathRenderer.Get()) {
        line->SetStartColor(t);
        line->SetEndColor(t);
    }
    if (rt::SpriteRenderer* head = _pathRendererArrowHead.Get()) head->SetColor(t);
    // The buffer is shared with the throw preview and appended to below, so it must start empty.
    _pathPositionsForRenderer.clear();
    // Each pair of neighbours gives one segment, so a single point gives none. Three points on
    // platforms A, A and B give a straight line and then a jump arc; with jumpsOnly both are arcs.
    for (size_t i = 1; i < path.size(); ++i) {
        const Match::PathPoint &from = path[i - 1], &to = path[i];
        if (from._platform != to._platform || jumpsOnly)
            PathRendererDrawParabola(from._position, to._position, airSpeed, 0);
        else
            PathRendererDrawStraightLine(from._position, to._position);
    }
    PlayerController* player = Player();
    const rt::Vector2 centre = player ? player->Center() : rt::Vector2{};
    const rt::Vector2 centerOffset = player ? player->CenterOffset() : rt::Vector2{};
    ShowFeedbackGeometry(centre, startArea, canPlay, Geometry::Interaction, true, false);
    const rt::Vector2 end = path.back()._position;
    // The area and the zone are shifted by the hero's centre offset, while the end sprite below
    // uses the path point itself. With an offset of (0, 1) and an end at (4, 2) they lie at (4, 3)
    // and (4, 2).
    const rt::Vector2 e = centerOffset + end;
    ShowFeedbackGeometry(e, areaOfEffect, canPlay, Geometry::AreaOfEffect, true, false);
    if (!endSprite.empty())
        ShowFeedbackGeometry(end, areaOfEffect, canPlay, Geometry::PlayArea, true, true, endSprite,
                             endSpriteSize);
    SetZone(areaOfEffect, e, targetMask, {0, 0});
    if (rt::LineRenderer* line = _pathRenderer.Get()) {
        // The lowering is for display only and is done on a copy, so the buffer keeps the real
        // path.
        std::vector<rt::Vector3> positions = _pathPositionsForRenderer;
        for (rt::Vector3& p : positions) p.y -= kPathLineDrop;
        line->SetPositions(std::move(positions));
    }
    // Must follow SetPositions, because the head reads its place and angle from the last two
    // points of the line and so takes over the lowering too.
    PathRendererDrawArrowHead();
}

// The areas should be those given to UpdatePathRenderer, since their shapes decide which objects
// are hidden. The fall-off arrow, shown by its own call, goes here as well.
void CardPlayPreviews::HidePathRenderer(const Area& startArea, const Area& destinationArea,
                                        const Area& areaOfEffect) {
    Show(_pathRenderer, false);
    Show(_pathRendererArrowHead, false);
    HideFeedbackGeometry(startArea, Geometry::Interaction, true);
    HideFeedbackGeometry(destinationArea, Geometry::Interaction, false);
    HideFeedbackGeometry(areaOfEffect, Geometry::AreaOfEffect, true);
    HideFeedbackGeometry(areaOfEffect, Geometry::PlayArea, true);
    ClearZone();
    Show(_fallOffPlatformArrow, false);
}

void CardPlayPreviews::ShowFallOffPlatformArrow(bool canPlay) {
    Show(_fallOffPlatformArrow, true);
    Tint(_fallOffPlatformArrow.Get(), GetCardPlayFeedbackColor(canPlay));
}

// ---- Direction -----------------------------------------------------------------------------------------

void CardPlayPreviews::ShowDirectionRenderer(rt::Vector2 start, rt::Vector2 playAreaOffset,
                                             float particleLifetime, rt::Vector2 direction,
                                             float distanceToMouse, bool canPlay, float speed,
                                             const TargetMask& targetMask, const Area& areaOfEffect) {
    Show(_directionRendererTransform.Get(), true);
    DirectionArrows* arrows = _directionArrows.Get();
    // The arrows are set up once per preview, with the width, speed and lifetime of the first
    // call. HideDirectionRenderer clears the flag, so the next card sets them up anew; without
    // that it would keep the previous card's values.
    if (!_hasInitDirectionArrow && arrows) arrows->Init(areaOfEffect.m_size.x, speed, particleLifetime);
    _hasInitDirectionArrow = true;
    if (rt::Transform* t = _directionRendererTransform.Get()) {
        t->SetPosition(At(start, t));
        t->SetUp(Up(direction));
    }
    if (rt::Transform* crosshair = _crosshairRendererTransform.Get()) {
        Show(crosshair, true);
        // From start (1, 2) with direction (0, 1) and distance 3, the crosshair lands at (1, 5).
        // The direction is expected to have length 1, otherwise the distance is scaled with it.
        crosshair->SetPosition(At(start + direction * distanceToMouse, crosshair));
        crosshair->SetUp(Up(direction));
    }
    // The centre lies m_size.y along the direction, not at the start: from (0, 0) facing (0, 1)
    // with m_size.y 2 it is (0, 2).
    SetZone(areaOfEffect, start + direction * areaOfEffect.m_size.y, targetMask, direction);
    if (arrows) {
        // Colour state and origin are passed on with each call, unlike the values given to Init,
        // so the arrows follow the hero and the pointer.
        arrows->m_canPlay = canPlay;
        arrows->m_startPosition = start;
    }
    SetDragOffsetOnce(
        {playAreaOffset.x, playAreaOffset.y + RENDERER_INTERACTIONFEEDBACK_CROSSHAIR_HALFHEIGHT});
}

void CardPlayPreviews::ShowCustomDirectionRenderer(rt::Vector2 start, rt::Vector2 direction,
                                                   const TargetMask& targetMask, const Area& areaOfEffect,
                                                   const std::string& customSprite) {
    if (rt::Transform* t = _customDirectionTransform.Get()) {
        Show(t, true);
        t->SetPosition(At(start, t));
        t->SetUp(Up(direction));
        // The scale is twice the area's size, in contrast to ShowGeometry, which uses the size as
        // it is. An m_size of (1, 3) gives (2, 6).
        t->SetLocalScale({2 * areaOfEffect.m_size.x, 2 * areaOfEffect.m_size.y, 1});
    }
    // An empty or unknown name leaves the current sprite in place.
    if (rt::SpriteRenderer* r = _customDirectionRenderer.Get())
        if (rt::Sprite* sprite = SpriteNamed(customSprite)) r->SetSprite(sprite);
    SetZone(areaOfEffect, start + direction * areaOfEffect.m_size.y, targetMask, direction);
}

void CardPlayPreviews::HideDirectionRenderer() {
    // Back to zero, so the next preview can set an offset of its own.
    ResetDragOffset();
    Show(_directionRendererTransform.Get(), false);
    Show(_customDirectionTransform.Get(), false);
    // The crosshair the direction preview placed goes with it.
    Show(_crosshairRendererTransform.Get(), false);
    _hasInitDirectionArrow = false;
    ClearZone();
}

// ---- Aim at position -----------------------------------------------------------------------------------

void CardPlayPreviews::ShowAimAtPositionRenderer(rt::Vector2 start, rt::Vector2 direction, float distance,
                                                 const Area& playArea, const Area& areaOfEffect, bool canPlay,
                                                 const TargetMask& targetMask) {
    // The material is missing when there is no dashed line; each write to it is guarded, and the
    // other parts of the preview still work.
    rt::Material* material = _aimDashedLineMaterial.Get();
    if (material) material->SetColor("_BeforeColor", GetCardPlayFeedbackColor(canPlay));
    for (const rt::Ref<rt::SpriteRenderer>& r : _crossHairRenderers)
        if (r) r->SetColor(GetCrosshairColor(canPlay));
    const rt::Vector2 destination = start + direction * distance;
    ShowFeedbackGeometry(destination, areaOfEffect, canPlay, Geometry::AreaOfEffect, true, false);
    ShowFeedbackGeometry(destination, playArea, canPlay, Geometry::PlayArea, true, true, {}, 0);
    // A negative distance would turn the line over through its scale, so the length stops at 0.
    const float length = std::max(0.0f, distance);
    if (rt::Transform* line = _interactionAimLineTransform.Get()) {
        Show(line, true);
        line->SetPosition(At(start, line));
        line->SetUp(Up(direction));
        const rt::Vector3 scale = line->GetLocalScale();
        // Only the y scale carries the length, since the line points along its up axis; the
        // thickness in x comes from the object and is kept.
        line->SetLocalScale({scale.x, length, scale.z});
    }
    // The material gets the same length as the transform, so the two have to change together.
    if (material) material->SetFloat("_Scale", length);
    // The threshold is computed only for a playable aim; while blocked, the material keeps its
    // last one.
    if (canPlay && material) {
        // Without a running match there is no local player, and -1 is passed in place of an id.
        const int32_t localId =
            Match::RunningMatch::Cards() ? static_cast<int32_t>(Match::RunningMatch::LocalPlayerId()) : -1;
        material->SetFloat("_Threshold",
                           PreviewLanding::AimThreshold(start, destination, distance, Level(), localId));
    }
    if (rt::Transform* crosshair = _crosshairRendererTransform.Get()) {
        Show(crosshair, true);
        crosshair->SetPosition(At(destination, crosshair));
        crosshair->SetUp(Up(direction));
    }
    SetZone(areaOfEffect, destination, targetMask, {0, 0});
    // The offset clears whichever is taller, play area or crosshair. With a half height of 2
    // against a smaller crosshair, the y part is m_offset.y + 2.
    SetDragOffsetOnce({playArea.m_offset.x,
                       playArea.m_offset.y + std::max(playArea.HalfHeight(),
                                                      RENDERER_INTERACTIONFEEDBACK_CROSSHAIR_HALFHEIGHT)});
}

void CardPlayPreviews::HideAimAtPositionRenderer(const Area& destinationArea) {
    ResetDragOffset();
    Show(_interactionAimLineTransform.Get(), false);
    Show(_crosshairRendererTransform.Get(), false);
    HideFeedbackGeometry(destinationArea, Geometry::AreaOfEffect, true);
    HideFeedbackGeometry(destinationArea, Geometry::PlayArea, true);
    ClearZone();
}

// ---- Throw ---------------------------------------------------------------------------------------------

void CardPlayPreviews::ShowThrowRenderer(rt::Vector2 start, const Area& playArea, rt::Vector2 pointer,
                                         float throwSpeedMultiplier, bool canPlay, float radius,
                                         const std::string& previewSprite, float previewSpriteSize) {
    // With sprite size 0 this call switches the placement preview off. It is shown again at the
    // end of the method when a sprite is named, so the order matters.
    if (!playArea.IsNull())
        ShowFeedbackGeometry(start, playArea, canPlay, Geometry::PlayArea, true, true, {}, 0);
    // One speed serves both the arc and the sprite's point on it; separate values would move the
    // sprite off the line.
    const float speed = PreviewCurves::ThrowSpeed(start, pointer, throwSpeedMultiplier);
    _pathPositionsForRenderer.clear();
    // Path jumps pass an overshoot of 0, but a throw goes on beyond the pointer, so the landing
    // search also gets samples past it.
    PathRendererDrawParabola(start, pointer, speed, kThrowOvershoot);
    int index = 0;
    const rt::Vector2 landing = PreviewLanding::FindAABBIntersectionPointWithPlatform(
        _pathPositionsForRenderer, {radius, radius}, Level(), index);
    // A landing of exactly (0, 0) is read as none. One coordinate other than zero is enough for a
    // hit, so (0, 3) counts.
    const bool landed = landing.x != 0 || landing.y != 0;
    Show(_throwLandingMark, landed);
    if (landed)
        _throwLandingMark->GetTransform()->SetPosition(At(landing, _throwLandingMark->GetTransform()));
    const rt::Color t = GetCardPlayFeedbackColor(canPlay);
    if (rt::LineRenderer* line = _throwRenderer.Get()) {
        Show(_throwRenderer, true);
        // Cuts the arc at the index the search reported, kept within the buffer. Of 40 samples, an
        // index of 12 draws the first 12, 50 draws all 40, and -1 draws none.
        const size_t count =
            std::min(static_cast<size_t>(std::max(index, 0)), _pathPositionsForRenderer.size());
        line->SetPositions({_pathPositionsForRenderer.begin(), _pathPositionsForRenderer.begin() + count});
        line->SetStartColor(t);
        // An arc that lands nowhere fades out towards its end instead of stopping hard.
        line->SetEndColor(landed ? t : WithAlpha(t, 0));
    }
    if (rt::SpriteRenderer* mark = _throwLandingMark.Get()) mark->SetColor(t);
    if (previewSprite.empty()) return;
    // With a landing the sprite sits at a point computed from the same throw; without one it stays
    // at the pointer.
    const rt::Vector2 at =
        landed ? PreviewCurves::ThrowSpritePoint(start, pointer, landing, speed, GetPathRendererGravity())
               : pointer;
    ShowFeedbackGeometry(at, playArea, canPlay, Geometry::PlayArea, true, true, previewSprite,
                         previewSpriteSize);
}

// The line and the mark are shared with the play-at-position preview, so this also removes what
// that one left on them.
void CardPlayPreviews::HideThrowRenderer(const Area& playArea) {
    Show(_throwRenderer, false);
    Show(_throwLandingMark, false);
    ClearZone();
    HideFeedbackGeometry(playArea, Geometry::PlayArea, true);
}

// ---- Play at position ----------------------------------------------------------------------------------

void CardPlayPreviews::ShowPlayAtPositionRenderer(rt::Vector2 playPosition, const Area& playArea,
                                                  const Area& areaOfEffect, bool canPlay,
                                                  const TargetMask& targetMask, bool displayAimIcon,
                                                  bool displayDropLine, const std::string& previewSprite,
                                                  float previewSpriteSize) {
    const rt::Color t = GetCardPlayFeedbackColor(canPlay);
    // The arrow's colour stands for both icons: the second is recoloured only when the arrow's
    // changes. Whoever recolours one must recolour the other, or they drift apart.
    if (rt::SpriteRenderer* arrow = _dropArrowRenderer.Get(); arrow && arrow->GetColor() != t) {
        arrow->SetColor(t);
        if (rt::SpriteRenderer* icon = _aimAndDropRenderer.Get()) icon->SetColor(t);
    }
    SetDragOffsetOnce({playArea.m_offset.x, playArea.m_offset.y + playArea.HalfHeight() +
                                                RENDERER_INTERACTIONFEEDBACK_DROPARROW_HEIGHT});
    ShowFeedbackGeometry(playPosition, areaOfEffect, canPlay, Geometry::AreaOfEffect, true, false);
    ShowFeedbackGeometry(playPosition, playArea, canPlay, Geometry::PlayArea, true, true, previewSprite,
                         previewSpriteSize);
    SetZone(areaOfEffect, playPosition, targetMask, {0, 0});
    // Exactly one of the two icons is shown, and both are set on every call, so a changed
    // displayAimIcon swaps them.
    Show(_dropArrowRenderer, !displayAimIcon);
    Show(_aimAndDropRenderer, displayAimIcon);
    // Without a drop line the area stays at the play position, and the shared line and mark are
    // not touched.
    if (!displayDropLine) return;

    // The search takes the half extents of the play area, so a wide object can land on an edge
    // that its centre would miss.
    const PreviewLanding::DropLine drop =
        PreviewLanding::FindDropLine(playPosition, playArea.HalfWidth(), playArea.HalfHeight(), Level());
    Show(_throwLandingMark, drop.landed);
    if (drop.landed)
        _throwLandingMark->GetTransform()->SetPosition(At(drop.landing, _throwLandingMark->GetTransform()));
    if (rt::LineRenderer* line = _throwRenderer.Get()) {
        Show(_throwRenderer, true);
        line->SetPositions(drop.positions);
        line->SetStartColor(t);
        line->SetEndColor(drop.landed ? t : WithAlpha(t, 0));
    }
    if (rt::SpriteRenderer* mark = _throwLandingMark.Get()) mark->SetColor(t);
    // With no landing the area keeps the place it was given at the play position.
    if (!drop.landed) return;
    rt::Transform* shape =
        areaOfEffect.m_areaShape == AreaShape::RECTANGLE ? _aoeRectangle.Get() : _aoeCircle.Get();
    // Only the position moves to the landing; size and tint come from the ShowFeedbackGeometry
    // call above. This has to run after it, because that call puts the shape back at the play
    // position each time.
    if (shape) shape->SetPosition(At(drop.landing, shape));
}

void CardPlayPreviews::HidePlayAtPositionRenderer(const Area& destinationArea) {
    ResetDragOffset();
    HideFeedbackGeometry(destinationArea, Geometry::AreaOfEffect, true);
    HideFeedbackGeometry(destinationArea, Geometry::PlayArea, true);
    Show(_throwRenderer, false);
    Show(_throwLandingMark, false);
    // The drop arrow and its aim variant were shown by the preview; they go with it.
    Show(_dropArrowRenderer, false);
    Show(_aimAndDropRenderer, false);
    ClearZone();
}

// ---- Play anywhere -------------------------------------------------------------------------------------

void CardPlayPreviews::ShowInteractionTargetFrame(rt::Vector2 start, bool animate, bool canPlay) {
    // The renderer was found by Awake below the frame, and Tint keeps its alpha and accepts a
    // missing one.
    Tint(_playAnywhereRenderer.Get(), GetCardPlayFeedbackColor(canPlay));
    PlayAnywhereAnimation* frame = _interactionPlayAnywhere.Get();
    if (!frame) return;
    frame->GetGameObject()->SetActive(true);
    frame->GetTransform()->SetPosition(At(start, frame->GetTransform()));
    // The frame is shown whether or not it animates; the flag only decides what Animate is told.
    frame->Animate(animate);
}

void CardPlayPreviews::HideInteractionTargetFrame() {
    // Hides the frame object, and the sprite below it disappears with it while staying active
    // itself.
    Show(_interactionPlayAnywhere, false);
}

}  // namespace ProjectVantor::View
