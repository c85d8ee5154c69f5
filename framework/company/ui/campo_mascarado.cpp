/*
 * Creates line editors with a Qt input mask and converts between the masked text and the bare
 * stored value. Reading drops literals by their position in the mask, so a typed character equal
 * to a literal is kept.
 */
#include "framework/company/ui/campo_mascarado.h"
#include "platform/ui/telefone_oito_ou_nove.h"

#include <QLineEdit>
#include <QVector>

namespace framework {

namespace {

// For each display position of the mask: whether it is a literal.
QVector<bool> PosicoesLiterais(const QString& mascara) {
    // The characters that Qt masks treat as input positions; others are shown as they are.
    static const QString kEspeciais = QStringLiteral("AaNnXx90Dd#HhBb");
    QString corpo = mascara;
    // Drops the suffix that names the blank character, as in ";_".
    const qsizetype separador = corpo.lastIndexOf(QLatin1Char(';'));
    if (separador >= 0) {
        corpo.truncate(separador);
    }
    QVector<bool> literais;
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo.at(i);
        // An escaped character is one literal position: "\\0" shows a fixed 0 where a bare 0 would
        // accept a digit.
        if (c == QLatin1Char('\\') && i + 1 < corpo.size()) {
            literais << true;
            ++i;
        } else if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!') ||
                   c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('{') ||
                   c == QLatin1Char('}')) {
            continue;  // case and grouping marks take no position
        } else {
            literais << !kEspeciais.contains(c);
        }
    }
    return literais;
}

}  // namespace

QLineEdit* CriarCampoMascarado(const QString& mascara, QWidget* parent) {
    auto* campo = new QLineEdit(parent);
    campo->setInputMask(mascara);
    // A phone takes a ninth digit after the area code (mobiles).
    if (mascara == kMascaraFone)
        platform::ui::TelefoneOitoOuNoveDigitos(*campo);
    return campo;
}

QString TextoSemLiterais(const QLineEdit* campo) {
    const QString mascara = campo->inputMask();
    if (mascara.isEmpty()) {
        return campo->text().trimmed();
    }
    const QVector<bool> literais = PosicoesLiterais(mascara);
    const QString exibido = campo->displayText();
    QString resultado;
    // Both sequences run over display positions. "(0xx31) 3333.4444" gives "3133334444": the fixed
    // 0 goes, while a 0 typed in a free position would stay.
    for (qsizetype i = 0; i < exibido.size() && i < literais.size(); ++i) {
        const QChar c = exibido.at(i);
        if (!literais.at(i) && c != QLatin1Char('_') && c != QLatin1Char(' ')) {
            resultado += c;
        }
    }
    return resultado;
}

void DefinirTextoSemLiterais(QLineEdit* campo, const QString& valor) {
    // The mask set on the editor puts the literals in.
    campo->setText(valor);
}

}  // namespace framework
