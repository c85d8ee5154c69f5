/*
 * Turns grid values into typed sheet cells, writes them to an XLSX workbook through libxlsxwriter,
 * and quotes CSV fields. CelulaPlanilha picks number, date or text from a value and its shown
 * text, and Celula passes the result to the matching write method. The writer owns the workbook
 * from its constructor until Fechar hands it to the library or the destructor frees it. The sheet
 * and the formats belong to that workbook, so no write may follow Fechar.
 */
#include "platform/ui/planilha_celulas.h"

#include "platform/base/currency.h"

#include <QFile>
#include <stdexcept>

#include <xlsxwriter.h>

namespace platform::ui {
namespace {

// Turns a library error code into an exception, with the given word before the library's message.
void Conferir(lxw_error erro, const char* acao) {
    if (erro != LXW_NO_ERROR) {
        throw std::runtime_error(std::string(acao) + ": " + lxw_strerror(erro));
    }
}

}  // namespace

QString FormatoDoTexto(const QString& Exibido) {
    const qsizetype virgula = Exibido.lastIndexOf(QLatin1Char(','));
    qsizetype casas = 0;
    // Without a comma virgula is -1 and the scan would start at index 0, so the test on it keeps
    // the digits of "123" from counting as decimals.
    for (qsizetype i = virgula + 1; virgula >= 0 && i < Exibido.size() && Exibido.at(i).isDigit();
         ++i)
        ++casas;
    const bool agrupa = Exibido.left(virgula < 0 ? Exibido.size() : virgula).contains(u'.');
    QString f = agrupa ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (casas > 0)
        f += QLatin1Char('.') + QString(casas, QLatin1Char('0'));
    // The percent sign goes in as quoted literal text: "12,5%" gives 0.0"%". A bare % would make
    // the sheet multiply the stored 12.5 by 100.
    if (Exibido.endsWith(QLatin1Char('%')))
        f += QStringLiteral("\"%\"");
    return f;
}

TCelulaPlanilha CelulaPlanilha(const QVariant& Valor, const QString& Exibido) {
    TCelulaPlanilha c;
    // Currency is not a built-in Qt type and has no constant to use as a case label, so it is
    // tested before the switch.
    if (Valor.metaType() == QMetaType::fromType<platform::base::Currency>()) {
        c.Tipo = TCelulaPlanilha::Numero;
        c.Valor = Valor.value<platform::base::Currency>().ToDouble();
        c.Formato = FormatoDoTexto(Exibido);
        return c;
    }
    switch (Valor.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            c.Tipo = TCelulaPlanilha::Numero;
            c.Valor = Valor.toDouble();
            c.Formato = FormatoDoTexto(Exibido);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            // Shown as is or with thousands grouped ("1.234"); a code shown with leading zeros
            // ("0007") stays a text.
            if (QString::number(Valor.toLongLong()) == Exibido) {
                c.Tipo = TCelulaPlanilha::Numero;
                c.Valor = double(Valor.toLongLong());
            } else if (QString(Exibido).remove(QLatin1Char('.')) ==
                       QString::number(Valor.toLongLong())) {
                // 1234 shown as "1.234" lands here and gets "#,##0". "0007" matches neither test,
                // since 7 prints as "7", and keeps the default type, text.
                c.Tipo = TCelulaPlanilha::Numero;
                c.Valor = double(Valor.toLongLong());
                c.Formato = FormatoDoTexto(Exibido);
            }
            break;
        case QMetaType::QDate:
            c.Tipo = TCelulaPlanilha::Data;
            c.Dia = Valor.toDate();
            break;
        default:
            break;
    }
    return c;
}

TPlanilhaCelulas::TPlanilhaCelulas(const QString& Arquivo, const QString& NomePlanilha) {
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    // Held in a local so that the pointer passed to the library stays valid during the call.
    const QByteArray nome = QFile::encodeName(Arquivo);
    livro_ = workbook_new_opt(nome.constData(), &opcoes);
    if (!livro_) {
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a planilha %1.").arg(Arquivo).toStdString());
    }
    folha_ = workbook_add_worksheet(livro_, NomePlanilha.toUtf8().constData());
}

TPlanilhaCelulas::~TPlanilhaCelulas() {
    if (livro_) {
        // Not closed: the work is discarded (the caller removes the file).
        lxw_workbook_free(livro_);
    }
}

// Gives one shared format per distinct format string, created on first use, so that a long column
// does not add a format per cell. An empty string gives null, meaning no cell format.
lxw_format* TPlanilhaCelulas::Formato(const QString& Formato) {
    if (Formato.isEmpty()) {
        return nullptr;
    }
    auto it = formatos_.find(Formato);
    if (it != formatos_.end()) {
        return it.value();
    }
    lxw_format* f = workbook_add_format(livro_);
    format_set_num_format(f, Formato.toUtf8().constData());
    formatos_.insert(Formato, f);
    return f;
}

void TPlanilhaCelulas::Texto(int Linha, int Coluna, const QString& Valor) {
    Conferir(worksheet_write_string(folha_, Linha, Coluna, Valor.toUtf8().constData(), nullptr),
             "planilha");
}

void TPlanilhaCelulas::Numero(int Linha, int Coluna, double Valor, const QString& Formato) {
    // The parameter hides the method of the same name, hence the explicit this.
    Conferir(worksheet_write_number(folha_, Linha, Coluna, Valor, this->Formato(Formato)),
             "planilha");
}

void TPlanilhaCelulas::Data(int Linha, int Coluna, const QDate& Valor, const QString& Formato) {
    // Zeroed so that the time fields stay at midnight. The sheet stores a date as a serial number,
    // so it takes a date format to show it as one.
    lxw_datetime d{};
    d.year = Valor.year();
    d.month = Valor.month();
    d.day = Valor.day();
    Conferir(worksheet_write_datetime(folha_, Linha, Coluna, &d, this->Formato(Formato)),
             "planilha");
}

void TPlanilhaCelulas::Celula(int Linha, int Coluna, const TCelulaPlanilha& Celula,
                              const QString& Exibido) {
    switch (Celula.Tipo) {
        case TCelulaPlanilha::Numero:
            Numero(Linha, Coluna, Celula.Valor, Celula.Formato);
            break;
        case TCelulaPlanilha::Data:
            Data(Linha, Coluna, Celula.Dia, QStringLiteral("dd/mm/yyyy"));
            break;
        case TCelulaPlanilha::Texto:
            // The one case that uses the shown text; the other two write the typed value.
            Texto(Linha, Coluna, Exibido);
            break;
    }
}

void TPlanilhaCelulas::LarguraPixels(int Coluna, int Pixels) {
    Conferir(worksheet_set_column_pixels(folha_, Coluna, Coluna, Pixels, nullptr), "planilha");
}

void TPlanilhaCelulas::CongelarLinhas(int Linhas) {
    worksheet_freeze_panes(folha_, Linhas, 0);
}

void TPlanilhaCelulas::Fechar() {
    lxw_workbook* livro = livro_;
    // Cleared before closing because workbook_close frees the workbook even when it fails;
    // otherwise the destructor would free it again after the exception.
    livro_ = nullptr;
    Conferir(workbook_close(livro), "planilha");
}

QString CampoCsvProtegido(const QString& Texto) {
    QString t = Texto;
    if (!t.isEmpty()) {
        // The first character is examined before the quotes are added. "=A1" becomes "'=A1" inside
        // quotes, and so does a negative amount: "-5" gives "'-5". Empty text skips the test and
        // comes out as a pair of quotes.
        const QChar c = t.at(0);
        if (c == u'\t' || c == u'\r' || c == u'+' || c == u'-' || c == u'=' || c == u'@') {
            t.prepend(u'\'');
        }
    }
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + t + u'"';
}

}  // namespace platform::ui
