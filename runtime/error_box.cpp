#include "runtime/form_runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace verdalis::runtime {

namespace {

// Errors of the run time's own facility are known by their number alone.
QString errorNumber(model::Status status) {
    const auto code = static_cast<std::uint32_t>(status);
    if ((code & 0xFFFF0000u) == 0x800A0000u) return QString::number(code & 0xFFFFu);
    return QStringLiteral("0x") + QString::number(code, 16).rightJustified(8, u'0').toUpper();
}

}  // namespace

void showErrorBox(const RuntimeError& error, const model::ProgramTable& program) {
    const QString window = QString::fromStdString(error.window);
    QString text = QStringLiteral("Ошибка выполнения %1:\n\n%2\n\n")
                       .arg(errorNumber(error.status), QString::fromStdString(error.reason.description));
    text += error.operation.empty()
                ? QStringLiteral("Окно %1.").arg(window)
                : QStringLiteral("Окно %1, операция %2.").arg(window, QString::fromStdString(error.operation));
    if (!error.reason.detail.empty())
        text += QStringLiteral("\n\nПодробности: %1").arg(QString::fromStdString(error.reason.detail));
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(program.settings.description.data(),
                                                             static_cast<qsizetype>(program.settings.description.size())),
                    text, QMessageBox::Ok);
    box.exec();
}

}  // namespace verdalis::runtime
