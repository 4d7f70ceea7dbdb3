/*
 * Fills one deployment by handing the same object to every piece in turn. The order counts: a file
 * added under a path already taken, or a reply under the same name, replaces the earlier one, so
 * whatever addRestartedDevice adds at the end stands.
 */
#include "Pieces.h"

namespace sample {

void buildSample(SampleDeployment& deployment) {
    core::add(deployment);
    account::add(deployment);
    uikit::add(deployment);
    messagebars::add(deployment);
    download::add(deployment);
    mainframe::add(deployment);
    missions::add(deployment);
    residence::add(deployment);
    errands::add(deployment);
    quests::add(deployment);
    gacha::add(deployment);
    title::add(deployment);
    world::add(deployment);
    servercalls::add(deployment);
    friends::add(deployment);
    ranking::add(deployment);
    youkai::add(deployment);
    home::add(deployment);
    battlefield::add(deployment);
    battlepanels::add(deployment);
    battleskills::add(deployment);
    battleresult::add(deployment);
    information::add(deployment);
    scenario::add(deployment);
    shop::add(deployment);
    other::add(deployment);
    battlefield::addRestartedDevice(deployment);
}

}  // namespace sample
