// The preparation screen's preview: six pages of fighters that switch between normal and rampage fire.
#include "game/levelflow/PrepareLayer.h"

#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/PreviewBulletShooter.h"
#include "game/meta/EquipmentRules.h"

namespace belmivo {

namespace {

// Page 0 is the worn fighter, so the last page number is also the last model number.
constexpr int LastPage = 5;
constexpr Size PageSize{680, 650};
constexpr Vec2 FighterPlace{340, 300};
constexpr float WingmanDistance = 150;
// update() switches once the timer is above this value, so each mode holds for slightly more than
// three seconds.
constexpr float FireSeconds = 3;
constexpr float SlideSeconds = 0.5f;
constexpr float InfoPanelX = 360;

// The fighter and the two assembly effects are found again by these tags. Wingmen and bullets
// carry none, as they are never looked up.
enum PageTag { FighterTag = 1, AssemblyTag = 2, LightTag = 3 };
enum InfoTag { IconTag = 1, NameTag = 2, DescriptionTag = 3, FirstStarTag = 5, FrameTag = 150 };

/// 0 for the default fighter, which neither assembles nor transforms.
int wornModel() {
    return equipmentModel(userDataManager().getCurArmouredId());
}

void addFighter(Node* page, int model) {
    page->add<Skeleton>({.at = FighterPlace, .tag = FighterTag},
                        GameSkeletonCache::getInstance().getRolePlaneData(model));
}

/// The pair starts `slide` units further out, and closes in.
void addWingmen(Node* page, int model, float slide) {
    // With a slide of 200 the pair starts at x -10 and 690, then closes in to 190 and 490, which
    // is 150 on either side of the fighter.
    for (const float side : {-1.0f, 1.0f}) {
        auto* wingman = page->add<Sprite>({.at = FighterPlace + Vec2{side * (WingmanDistance + slide), 0}},
                                          numbered("flame/wingman_%d.png", model));
        // From model 4 on, the right wingman mirrors the left one. Lower models use the same
        // picture unflipped on both sides.
        wingman->setFlippedX(side > 0 && model >= 4);
        if (slide > 0)
            wingman->run(moveBy(0.3f, {-side * slide, 0}));
    }
}

/// To a place and not by a distance, so that a slide may be cut short by the next.
void slideTo(Node* panel, Vec2 place) {
    // A slide still running would go on pulling the panel to its old place.
    panel->stopAllActions();
    panel->run(moveTo(SlideSeconds, place));
}

} // namespace

// The order matters. The sheets come before the sprites that use them, and all the pages exist
// before initFirstPage() asks for the shown one. The callback is set last, so nothing done while
// building can reach changePageCallBack().
void PrepareLayer::addPlane() {
    for (const auto sheet : {"flame.plist", "assemble_effect.plist", "bullet.plist"})
        addSheet(sheet);
    pageView->showIndicator("prepare_layer/index.png", {340, 130}, {255, 255, 0});
    for (int page = 0; page <= LastPage; ++page)
        pageView->addPage(create<Panel>(PageSize));

    initFirstPage();
    // addArmoured() adds the 1 back, so page 3 passes index 2 and shows model 3.
    for (int page = 1; page <= LastPage; ++page)
        addArmoured(pageView->getPage(page), page - 1);
    pageView->setCurrentPage(0);
    pageView->onTurned([this] { changePageCallBack(); });
}

// The first showing skips the assembly: the fighter stands ready and the switching between fires
// starts at once.
void PrepareLayer::initFirstPage() {
    addFighter(shownPage(), wornModel());
    resumeFire(Fire::Normal);
    addWornWingmen(shownPage());
}

void PrepareLayer::addArmoured(Node* page, int index) {
    addFighter(page, index + 1);
    addWingmen(page, index + 1, 0);
}

void PrepareLayer::addWornWingmen(Node* page) {
    // An id of 0 means that no wingman is worn, and the fighter then stands alone.
    if (const int id = userDataManager().getCurWingmanId())
        addWingmen(page, equipmentModel(id), 200);
}

void PrepareLayer::initArmouredInfoNode() {
    infoPanel->child<Label>(DescriptionTag)->setText(localized(TestDictionary, "equment_des[%d]", 0));
}

void PrepareLayer::updateArmouredInfo() {
    // Page 0 has no model of its own to describe, so the panel keeps its last contents.
    if (currentPage == 0)
        return;
    const int id = equipmentId(ArmouredKind, currentPage);
    const auto row = userDataManager().getEqumentDataById(id);
    // This is the star count in the equipment's own row. The slots ask getEqumentReallyStar()
    // instead.
    const int stars = row.intAt(EquipmentColumn::Star);
    infoPanel->child<Sprite>(IconTag)->setPicture(equipmentIcon(id));
    infoPanel->child<Label>(NameTag)->setText(row[EquipmentColumn::Name]);
    infoPanel->child<Sprite>(FrameTag)->setPicture(equipmentFrame(stars));
    infoPanel->child<Label>(DescriptionTag)->setText(localized(TestDictionary, "equment_des[%d]", currentPage - 1));
    // With 3 stars, tags 5, 6 and 7 are shown and the later ones hidden.
    for (int i = 0; i < MaxStars; ++i)
        infoPanel->child(FirstStarTag + i)->setVisible(i < stars);
}

// Turning.

void PrepareLayer::clickRightBtn() {
    playClick();
    if (currentPage < LastPage)
        turnTo(currentPage + 1);
}

void PrepareLayer::clickLeftBtn() {
    playClick();
    if (currentPage > 0)
        turnTo(currentPage - 1);
}

void PrepareLayer::clickBackBtn() {
    playEffect("sound/click_back_btn.mp3");
    turnTo(0);
}

// Stopping must come before currentPage changes, because stopCurrentPageAnimation() works on the
// page being left. The panels move only when page 0 is entered or left, so a turn from 2 to 3
// leaves them in place. Fire starts again in changePageCallBack(), when the turn is done.
void PrepareLayer::turnTo(int page) {
    stopShootBullet();
    stopCurrentPageAnimation();
    if (page == 0)
        changeToChooseState();
    else if (currentPage == 0)
        changeToArmouredInfo();
    currentPage = page;
    pageView->scrollToPage(page);
}

void PrepareLayer::changeToChooseState() {
    playButton->setVisible(true);
    backButton->setVisible(false);
    slideTo(equipmentPanel, equipmentPanelHome);
    // Half the screen's width is added so that the panel clears wide screens too. For a width of
    // 720 it goes to x 1130.
    slideTo(infoPanel, {InfoPanelX + visibleSize().width * 0.5f + 410, infoPanel->getY()});
}

void PrepareLayer::changeToArmouredInfo() {
    playButton->setVisible(false);
    backButton->setVisible(true);
    slideTo(equipmentPanel, equipmentPanelHome + Vec2{0, -500});
    slideTo(infoPanel, {InfoPanelX, infoPanel->getY()});
}

void PrepareLayer::changePageCallBack() {
    // The view has the last word on which page it stopped at, so currentPage is read back from it.
    currentPage = pageView->getCurrentPage();
    if (currentPage == 0) {
        updateFirstPage();
    } else {
        updateArmouredInfo();
        // The other pages keep their fighters between visits and need only fresh fire, while page
        // 0 is rebuilt each time.
        startShootBullet();
    }
}

// The first page.

// A slot can still be tapped while it slides away. The first page is then rebuilt on coming back to it.
void PrepareLayer::showNewEquipment() {
    if (currentPage != 0)
        return;
    updateFirstPage();
    // While a fighter assembles, updateFirstPage() fires without starting the timer, so it is
    // started here. The timer may therefore run out in mid-assembly, which is why both state
    // changes call cancelAssembly() on their way.
    scheduleUpdate();
}

void PrepareLayer::updateFirstPage() {
    Node* page = pageView->getPage(0);
    // This also takes away bullets and beams still on the page. The shooter holds them by weak
    // pointers, so it notices that they are gone.
    page->removeAllChildren();
    if (wornModel() == 0) {
        addFighter(page, 0);
        resumeFire(Fire::Normal);
    } else {
        // Both effects are created hidden and wait for the "zuhe" animation to end. Until it is
        // removed, the sprite with AssemblyTag also marks the assembly as unfinished.
        page->add<Sprite>({.at = FighterPlace, .tag = LightTag, .scale = 2, .visible = false},
                          "assemble_effect/light_1.png");
        addFighter(page, wornModel());
        page->add<Sprite>({.at = FighterPlace, .tag = AssemblyTag, .scale = 2, .visible = false},
                          "assemble_effect/assemble_effect_0.png");
        // shoot() and not resumeFire(): the fighter fires while it assembles, but the switch timer
        // is left to onAssembleEffectOver().
        shoot(Fire::Normal);
        playChangeAnimation();
    }
    addWornWingmen(page);
}

void PrepareLayer::playChangeAnimation() {
    Skeleton* fighter = transformingFighter();
    if (!fighter)
        return;
    // The page is captured because currentPage may change before the animation ends, and the
    // effects belong to the page they were added to.
    fighter->play("zuhe").onComplete([this, page = shownPage()] {
        playEffect("sound/evolution.mp3");
        page->child(LightTag)->run(show(), getLightEffect(), removeSelf());
        page->child(AssemblyTag)->run(show(), getAssembleEffect(), [this](Node& effect) {
            onAssembleEffectOver(&effect);
        });
    });
}

void PrepareLayer::onAssembleEffectOver(Node* effect) {
    effect->removeFromParent();
    resumeFire(Fire::Normal);
}

// Left to run, an assembly would end by starting normal fire over whatever has taken its place.
void PrepareLayer::cancelAssembly() {
    Node* page = shownPage();
    // No such sprite means that there is nothing to cancel, so callers needn't check first.
    if (!page->findChild(AssemblyTag))
        return;
    page->removeChildByTag(AssemblyTag);
    page->removeChildByTag(LightTag);
    // Dropping the track keeps the end of "zuhe" from looking for the two effects that were just
    // removed.
    page->child<Skeleton>(FighterTag)->clearTracks();
    page->child<Skeleton>(FighterTag)->setToSetupPose();
}

Action PrepareLayer::getLightEffect() {
    return effectAnimation("assemble_effect/light_%d.png", 1, 3);
}

Action PrepareLayer::getAssembleEffect() {
    return GameUIHelp::getAnimation("assemble_effect/assemble_effect_%d.png", 16);
}

// The fire.

Skeleton* PrepareLayer::transformingFighter() const {
    // Null only for the default fighter on the first page, which has no transformation to play.
    // Callers then go straight to the fire.
    return currentPage == 0 && wornModel() == 0 ? nullptr : shownPage()->child<Skeleton>(FighterTag);
}

void PrepareLayer::stopCurrentPageAnimation() {
    cancelAssembly();
    if (Skeleton* fighter = transformingFighter()) {
        fighter->clearTracks();
        fighter->setToSetupPose();
    }
}

void PrepareLayer::update(float seconds) {
    fireTimer += seconds;
    if (fireTimer <= FireSeconds)
        return;
    // This also unschedules update(), so no time is counted during the transformation.
    // resumeFire() schedules it again when the new fire begins.
    stopShootBullet();
    fireTimer = 0;
    if (fireState == Fire::Rampage)
        changeToNormalState();
    else
        changeToRampageState();
}

void PrepareLayer::changeToRampageState() {
    fireState = Fire::Rampage;
    // Transforming starts from the setup pose, whatever was playing before.
    stopCurrentPageAnimation();
    if (Skeleton* fighter = transformingFighter()) {
        fighter->play("change_to_rampage").onComplete([this] { resumeFire(Fire::Rampage); });
        // Queued behind the transformation, so the loop holds the rampage look until the next
        // change.
        fighter->queueLoop("rampage_state");
    } else {
        resumeFire(Fire::Rampage);
    }
}

void PrepareLayer::changeToNormalState() {
    fireState = Fire::Normal;
    cancelAssembly();
    if (Skeleton* fighter = transformingFighter()) {
        // Unlike the way into rampage, the pose isn't reset here. The looping track is dropped and
        // the change back plays from the pose that the fighter is in.
        fighter->clearTracks();
        fighter->play("change_to_normal").onComplete([this] { resumeFire(Fire::Normal); });
    } else {
        resumeFire(Fire::Normal);
    }
}

// A full restart with a new timer and normal mode. resumeFire() touches neither, so it can carry
// on in the middle of a cycle.
void PrepareLayer::startShootBullet() {
    fireTimer = 0;
    fireState = Fire::Normal;
    resumeFire(Fire::Normal);
}

void PrepareLayer::stopShootBullet() {
    unscheduleUpdate();
    shooter->stopShoot();
}

void PrepareLayer::resumeFire(Fire fire) {
    shoot(fire);
    scheduleUpdate();
}

void PrepareLayer::shoot(Fire fire) {
    // The shooter doesn't drop old patterns when it is given new ones. Without this, normal
    // bullets would go on between the rampage ones.
    shooter->stopShoot();
    if (currentPage == 0 && fire == Fire::Normal)
        shooter->shootFirstPageBullet(shownPage());
    else if (currentPage == 0)
        shooter->firstPageRampage(shownPage());
    else if (fire == Fire::Normal)
        shooter->shootPreviewBullet(shownPage(), currentPage);
    else
        shooter->shootRampage(shownPage(), currentPage);
}

} // namespace belmivo
