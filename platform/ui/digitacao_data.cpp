#include "platform/ui/digitacao_data.h"

#include "platform/ui/dica_campo.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform::ui {

namespace {

bool Separador(const QString& texto) {
    return texto == QStringLiteral("/") || texto == QStringLiteral("-") ||
           texto == QStringLiteral(".");
}

QString DoisDigitos(int valor) {
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool TDigitacaoData::Tecla(QKeyEvent* evento) {
    if (!FAntes.isValid())
        FAntes = FEditor->dateTime();
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        Conferir();
        return false;
    }
    const QString texto = evento->text();
    const bool digito = texto.size() == 1 && texto.front().isDigit();
    // A date typed into a blank editor: the digits fill day, month and year over today's
    // date, instead of being lost in the blank text.
    if (digito && !FEditor->specialValueText().isEmpty() &&
        FEditor->dateTime() == FEditor->minimumDateTime()) {
        FEditor->setDate(QDate::currentDate());
        FEditor->setCurrentSection(FEditor->sectionAt(0));
        FEditor->setSelectedSection(FEditor->sectionAt(0));
        FSecao = QDateTimeEdit::NoSection;
    }
    const QDateTimeEdit::Section secao = FEditor->currentSection();
    if (Separador(texto)) {
        // The separator typed after a part whose digits already moved on to the next
        // ("15/08/2025"): that part is where the user is going, so the separator is passed over.
        if (FAvancouSozinho) {
            FAvancouSozinho = false;
            evento->accept();
            return true;
        }
        if ((secao == QDateTimeEdit::DaySection || secao == QDateTimeEdit::MonthSection) &&
            !FDigitos.isEmpty()) {
            Avancar(secao);
            FAvancouSozinho = false;
            evento->accept();
            return true;
        }
        return false;
    }
    FAvancouSozinho = false;
    if (!digito) {
        FSecao = QDateTimeEdit::NoSection;
        FDigitos.clear();
        return false;
    }
    if (secao == QDateTimeEdit::DaySection || secao == QDateTimeEdit::MonthSection) {
        if (secao != FSecao) {
            FSecao = secao;
            FDigitos.clear();
        }
        evento->accept();
        return DigitoDiaMes(secao, texto.front().digitValue());
    }
    // The other parts are typed by the editor itself; a digit typed at the start of a part
    // (after Home or an arrow) replaces it instead of being refused as one digit too many.
    if (auto* linha = FEditor->findChild<QLineEdit*>(); linha && !linha->hasSelectedText()) {
        const int pos = linha->cursorPosition();
        const QString atual = linha->text();
        if (pos < atual.size() && atual.at(pos).isDigit() &&
            (pos == 0 || !atual.at(pos - 1).isDigit()))
            FEditor->setSelectedSection(secao);
    }
    FSecao = secao;
    return false;
}

bool TDigitacaoData::DigitoDiaMes(QDateTimeEdit::Section secao, int digito) {
    FDigitos += QString::number(digito);
    const int valor = FDigitos.toInt();
    const int maximo = secao == QDateTimeEdit::DaySection ? 31 : 12;
    if (FDigitos.size() >= 2) {
        if (valor < 1 || valor > maximo) {
            Recusar(secao == QDateTimeEdit::DaySection
                        ? QStringLiteral("O dia %1 não existe.").arg(FDigitos)
                        : QStringLiteral("O mês %1 não existe.").arg(FDigitos));
            FDigitos.clear();
            FEditor->setSelectedSection(secao);
            return true;
        }
        Aplicar(secao, valor);
        Avancar(secao);
        FAvancouSozinho = true;
        return true;
    }
    if (valor >= 1)
        Aplicar(secao, valor);
    // One digit that no second digit could follow ("4" for a day) completes the part.
    if (valor * 10 > maximo) {
        Avancar(secao);
        FAvancouSozinho = true;
    } else {
        FEditor->setSelectedSection(secao);
    }
    return true;
}

void TDigitacaoData::Aplicar(QDateTimeEdit::Section secao, int valor) {
    const QDate atual = FEditor->date();
    int dia = atual.day();
    int mes = atual.month();
    if (secao == QDateTimeEdit::DaySection) {
        FDia = valor;
        dia = valor;
    } else {
        mes = valor;
        if (FDia > 0)
            dia = FDia;
    }
    // The editor shows only real dates: until the date is complete a day beyond the month's
    // last shows as that last day, and the typed day is kept apart.
    const int ultimo = QDate(atual.year(), mes, 1).daysInMonth();
    FEditor->setDate(QDate(atual.year(), mes, qMin(dia, ultimo)));
}

void TDigitacaoData::Avancar(QDateTimeEdit::Section secao) {
    FDigitos.clear();
    FSecao = QDateTimeEdit::NoSection;
    for (int i = 0; i + 1 < FEditor->sectionCount(); ++i) {
        if (FEditor->sectionAt(i) == secao) {
            const QDateTimeEdit::Section proxima = FEditor->sectionAt(i + 1);
            FEditor->setCurrentSection(proxima);
            FEditor->setSelectedSection(proxima);
            return;
        }
    }
    FEditor->setSelectedSection(secao);
}

void TDigitacaoData::DepoisDaTecla(QDateTimeEdit::Section antes) {
    if (antes == QDateTimeEdit::YearSection &&
        FEditor->sectionText(QDateTimeEdit::YearSection).size() >= 4)
        Conferir();
}

void TDigitacaoData::Conferir() {
    if (FDia > 0) {
        const QDate atual = FEditor->date();
        const QDate digitada(atual.year(), atual.month(), FDia);
        const QString nome = QStringLiteral("%1/%2/%3")
                                 .arg(DoisDigitos(FDia), DoisDigitos(atual.month()))
                                 .arg(atual.year(), 4, 10, QLatin1Char('0'));
        FDia = 0;
        if (!digitada.isValid()) {
            FEditor->setDateTime(FAntes);
            FEditor->setSelectedSection(FEditor->sectionAt(0));
            Recusar(QStringLiteral("A data %1 não existe.").arg(nome));
            return;
        }
        if (digitada != atual)
            FEditor->setDate(digitada);
    }
    FAntes = FEditor->dateTime();
}

void TDigitacaoData::Recusar(const QString& texto) {
    FRecusa = texto;
    AvisarRecusa(FEditor, texto);
}

void TDigitacaoData::AoEntrar() {
    FAntes = FEditor->dateTime();
    FDia = 0;
    FDigitos.clear();
    FSecao = QDateTimeEdit::NoSection;
    FAvancouSozinho = false;
    FRecusa.clear();
}

void TDigitacaoData::AoSair() {
    Conferir();
    FDigitos.clear();
    FSecao = QDateTimeEdit::NoSection;
}

}  // namespace platform::ui
