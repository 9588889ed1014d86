#include "ui/chart/ChartFileDialog.h"

#include <QFileInfo>
#include <exception>

#include "core/ControlInFileName.h"
#include "platform/ExceptionReport.h"

ChartFileDialog::ChartFileDialog(QWidget* parent)
    : QFileDialog(parent, tr("Uložiť graf"), tr("graf.png"), tr("Obrázky PNG (*.png)")) {
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("png"));
}

// The folders on the way exist already; only the name given here is new.
void ChartFileDialog::accept() {
    try {
        for (const QString& file : selectedFiles()) {
            core::RefuseControlInFileName(QFileInfo(file).fileName().toStdString());
        }
    } catch (...) {
        PassToApplication(std::current_exception());
        return;
    }
    QFileDialog::accept();
}
