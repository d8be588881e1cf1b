/*
 * Tests the renderer's bounds against frustum planes computed anew on each call; both pointers are
 * checked before being dereferenced.
 */
#include "CustomRendererExtensions.h"

#include "rendering/GeometryUtility.h"

bool CustomRendererExtensions::IsVisibleFrom(const rt::Renderer* renderer, const rt::Camera* camera) {
    if (!renderer || !camera) return false;
    return rt::GeometryUtility::TestPlanesAABB(rt::GeometryUtility::CalculateFrustumPlanes(*camera),
                                               renderer->GetBounds());
}
