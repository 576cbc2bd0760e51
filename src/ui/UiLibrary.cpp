// The Qt widget layer. Screens live in ui/ and in each area's views/ folder.
namespace tarnwick::ui {
int uiLibraryAnchor = 0;
}
