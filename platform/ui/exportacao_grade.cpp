/*
 * Writes a table model's headers and cells to CSV, XLSX, HTML or XML, reading it row by row. CSV,
 * HTML and XML go through a QSaveFile, so the target is replaced only by the final commit, while
 * libxlsxwriter assembles the XLSX file when the workbook is closed. Only the XLSX path writes
 * typed cells, and for a TModeloTabelaMemoria it also adds the summaries. Failures to open or save
 * are thrown as std::runtime_error with a message in Portuguese.
 */
#include "platform/ui/exportacao_grade.h"

#include "platform/base/currency.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "platform/ui/planilha_celulas.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <stdexcept>

#include <xlsxwriter.h>

namespace platform::ui {

namespace {

// Quotes a field only when it holds the separator, a quote or a line break, and doubles the inner
// quotes: a;"b" becomes "a;""b""".
QString CampoCsv(const QString& texto) {
    if (!texto.contains(QLatin1Char(';')) && !texto.contains(QLatin1Char('"')) &&
        !texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r')))
        return texto;
    QString t = texto;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Calls the callback only when the whole percentage changes. The caller keeps `ultimo` between
// calls and starts it at -1, so that 0 is reported too. With 1000 rows, rows 10 to 19 all give 1
// and only row 10 calls it.
void Informar(const TProgressoExportacao& progresso, int feitas, int total, int& ultimo) {
    if (!progresso)
        return;
    // The product is taken in 64 bits, since an int would overflow above 21,474,836 rows. A total
    // of zero counts as finished.
    const int p = total <= 0 ? 100 : int(qint64(feitas) * 100 / total);
    if (p != ultimo) {
        ultimo = p;
        progresso(p);
    }
}

// A text written as a number only when it reads back the same (no leading zeros, no
// grouping), so codes shown as "0007" keep their look.
bool ComoNumero(const QString& texto, double& valor) {
    // At most 15 characters, so that the whole number fits a double exactly. "0007" reads as 7,
    // whose text differs, and stays a text; "-5" passes.
    if (texto.isEmpty() || texto.size() > 15)
        return false;
    bool ok = false;
    const qlonglong inteiro = texto.toLongLong(&ok);
    if (ok && QString::number(inteiro) == texto) {
        valor = double(inteiro);
        return true;
    }
    return false;
}

// A cell of a memory-table grid as the sheet takes it (see CelulaPlanilha); group rows and
// columns without a field are texts.
TCelulaPlanilha CelulaDaGrade(const TModeloTabelaMemoria& m, int linha, int coluna,
                              const QString& exibido) {
    // ValueAt takes a position in the table, so the grid's row is converted first; group rows get
    // -1 and are left as texts below.
    const int posicao = m.EhGrupo(linha) ? -1 : m.PosicaoTabela(linha);
    const int campo =
        coluna < m.Colunas().size() ? m.Tabela().FieldIndex(m.Colunas().at(coluna).Campo) : -1;
    if (posicao < 0 || campo < 0)
        return {};
    return CelulaPlanilha(m.Tabela().ValueAt(posicao, campo), exibido);
}

// Opens the file for writing through a temporary (nothing is left on failure).
void Abrir(QSaveFile& f, const QString& arquivo) {
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QString("Não foi possível gravar o arquivo %1: %2")
                                     .arg(arquivo, f.errorString())
                                     .toStdString());
}

void Concluir(QSaveFile& f, const QString& arquivo) {
    // The exporters do not check each write: QSaveFile remembers a write error and commit() then
    // fails. Without a successful commit, a file already at the target stays as it was.
    if (!f.commit())
        throw std::runtime_error(QString("Não foi possível gravar o arquivo %1: %2")
                                     .arg(arquivo, f.errorString())
                                     .toStdString());
}

// The text without the characters an XML 1.0 document cannot hold.
QString TextoXml(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A complete surrogate pair is one character above U+FFFF and is copied whole, with ++i
        // passing over its second half. A half on its own falls to the test below and is dropped.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            r += c;
            r += texto.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF ||
            (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D))
            continue;
        r += c;
    }
    return r;
}

}  // namespace

void ExportarCsv(const QAbstractItemModel& Modelo, const QString& Arquivo,
                 const TProgressoExportacao& Progresso) {
    QSaveFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QString("Não foi possível gravar o arquivo %1: %2")
                                     .arg(Arquivo, f.errorString())
                                     .toStdString());
    const int colunas = Modelo.columnCount();
    const int linhas = Modelo.rowCount();
    QStringList campos;
    for (int c = 0; c < colunas; ++c)
        campos << CampoCsv(Modelo.headerData(c, Qt::Horizontal).toString());
    QByteArray bloco = campos.join(QLatin1Char(';')).toUtf8() + "\r\n";
    int ultimo = -1;
    for (int r = 0; r < linhas; ++r) {
        campos.clear();
        for (int c = 0; c < colunas; ++c)
            campos << CampoCsv(Modelo.data(Modelo.index(r, c)).toString());
        bloco += campos.join(QLatin1Char(';')).toUtf8() + "\r\n";
        // Rows gather in memory and are written once they pass 65,536 bytes, which spares a write
        // per row without holding the whole file.
        if (bloco.size() > (1 << 16)) {
            f.write(bloco);
            bloco.clear();
        }
        Informar(Progresso, r + 1, linhas, ultimo);
    }
    f.write(bloco);
    if (!f.commit())
        throw std::runtime_error(QString("Não foi possível gravar o arquivo %1: %2")
                                     .arg(Arquivo, f.errorString())
                                     .toStdString());
    // With rows, the loop has already reported 100 and this call stays silent; for a model without
    // rows it is the only report.
    Informar(Progresso, linhas, linhas, ultimo);
}

void ExportarXlsx(const QAbstractItemModel& Modelo, const QString& Arquivo,
                  const TProgressoExportacao& Progresso) {
    const QByteArray caminho = QFile::encodeName(Arquivo);
    lxw_workbook_options opcoes{};
    // In this mode the library keeps only the current row in memory, so rows must be written in
    // increasing order: header, data, then footer. Going back to an earlier row would lose the
    // cell.
    opcoes.constant_memory = LXW_TRUE;
    lxw_workbook* livro = workbook_new_opt(caminho.constData(), &opcoes);
    if (!livro)
        throw std::runtime_error(
            QString("Não foi possível criar o arquivo %1.").arg(Arquivo).toStdString());
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    lxw_format* negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    const int colunas = Modelo.columnCount();
    const int linhas = Modelo.rowCount();
    for (int c = 0; c < colunas; ++c)
        worksheet_write_string(folha, 0, lxw_col_t(c),
                               Modelo.headerData(c, Qt::Horizontal).toString().toUtf8().constData(),
                               negrito);
    // A grid over a memory table gives each cell's value; any other model only its texts.
    const auto* grade = qobject_cast<const TModeloTabelaMemoria*>(&Modelo);
    QHash<QString, lxw_format*> formatos;
    // Creates each number format once and reuses it, instead of adding one to the workbook per
    // cell. Bold is part of the key: "0.00" and "0.00|b" are separate entries. The formats belong
    // to the workbook.
    const auto formato = [&](const QString& f, bool emNegrito) -> lxw_format* {
        const QString chave = f + (emNegrito ? QStringLiteral("|b") : QString());
        auto it = formatos.find(chave);
        if (it != formatos.end())
            return it.value();
        lxw_format* novo = workbook_add_format(livro);
        format_set_num_format(novo, f.toUtf8().constData());
        if (emNegrito)
            format_set_bold(novo);
        formatos.insert(chave, novo);
        return novo;
    };
    int ultimo = -1;
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < colunas; ++c) {
            const QString texto = Modelo.data(Modelo.index(r, c)).toString();
            double numero = 0;
            if (texto.isEmpty())
                continue;
            // Sheet row 0 holds the headers, so model row 0 goes to row 1; with 10 rows the footer
            // lands on row 11.
            const auto linha = lxw_row_t(r + 1);
            const auto col = lxw_col_t(c);
            // For a grid the kind comes from CelulaDaGrade, and ComoNumero is not tried on its
            // texts. Whatever is neither a number nor a date is written as a string below.
            if (grade) {
                const TCelulaPlanilha cel = CelulaDaGrade(*grade, r, c, texto);
                if (cel.Tipo == TCelulaPlanilha::Numero) {
                    worksheet_write_number(
                        folha, linha, col, cel.Valor,
                        cel.Formato.isEmpty() ? nullptr : formato(cel.Formato, false));
                    continue;
                }
                if (cel.Tipo == TCelulaPlanilha::Data) {
                    lxw_datetime d{};
                    d.year = cel.Dia.year();
                    d.month = cel.Dia.month();
                    d.day = cel.Dia.day();
                    worksheet_write_datetime(folha, linha, col, &d,
                                             formato(QStringLiteral("dd/mm/yyyy"), false));
                    continue;
                }
            } else if (ComoNumero(texto, numero)) {
                worksheet_write_number(folha, linha, col, numero, nullptr);
                continue;
            }
            worksheet_write_string(folha, linha, col, texto.toUtf8().constData(), nullptr);
        }
        Informar(Progresso, r + 1, linhas, ultimo);
    }
    // The grid's footer: each summary under its own column, in bold.
    if (grade && grade->TemResumo()) {
        for (int c = 0; c < colunas; ++c) {
            const QVariant resumo = grade->Resumo(c);
            if (!resumo.isValid())
                continue;
            const double valor =
                resumo.metaType() == QMetaType::fromType<platform::base::Currency>()
                    ? resumo.value<platform::base::Currency>().ToDouble()
                    : resumo.toDouble();
            worksheet_write_number(folha, lxw_row_t(linhas + 1), lxw_col_t(c), valor,
                                   formato(FormatoDoTexto(grade->TextoResumo(c)), true));
        }
    }
    // Closing writes the file and frees the workbook even when it fails, so livro, folha and the
    // cached formats must not be used after this.
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw std::runtime_error(QString("Não foi possível gravar o arquivo %1: %2")
                                     .arg(Arquivo, QString::fromUtf8(lxw_strerror(erro)))
                                     .toStdString());
    Informar(Progresso, linhas, linhas, ultimo);
}

void ExportarHtml(const QAbstractItemModel& Modelo, const QString& Arquivo,
                  const TProgressoExportacao& Progresso) {
    QSaveFile f(Arquivo);
    Abrir(f, Arquivo);
    const int colunas = Modelo.columnCount();
    const int linhas = Modelo.rowCount();
    // The declared charset has to match the toUtf8() used for each block.
    QString bloco = QStringLiteral(
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n"
        "<body>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n<tr>");
    for (int c = 0; c < colunas; ++c)
        bloco += QStringLiteral("<th>") +
                 TextoXml(Modelo.headerData(c, Qt::Horizontal).toString()).toHtmlEscaped() +
                 QStringLiteral("</th>");
    bloco += QStringLiteral("</tr>\r\n");
    int ultimo = -1;
    for (int r = 0; r < linhas; ++r) {
        bloco += QStringLiteral("<tr>");
        // Unusable characters are removed first, then the text is escaped, so a cell holding "<b>"
        // shows those characters instead of becoming markup.
        for (int c = 0; c < colunas; ++c)
            bloco += QStringLiteral("<td>") +
                     TextoXml(Modelo.data(Modelo.index(r, c)).toString()).toHtmlEscaped() +
                     QStringLiteral("</td>");
        bloco += QStringLiteral("</tr>\r\n");
        // Counts UTF-16 units, not bytes, since the block is converted to UTF-8 only when written.
        if (bloco.size() > (1 << 15)) {
            f.write(bloco.toUtf8());
            bloco.clear();
        }
        Informar(Progresso, r + 1, linhas, ultimo);
    }
    bloco += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
    f.write(bloco.toUtf8());
    Concluir(f, Arquivo);
    Informar(Progresso, linhas, linhas, ultimo);
}

void ExportarXml(const QAbstractItemModel& Modelo, const QString& Arquivo,
                 const TProgressoExportacao& Progresso) {
    QSaveFile f(Arquivo);
    Abrir(f, Arquivo);
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Dados"));
    const int colunas = Modelo.columnCount();
    const int linhas = Modelo.rowCount();
    xml.writeStartElement(QStringLiteral("Colunas"));
    for (int c = 0; c < colunas; ++c)
        xml.writeTextElement(QStringLiteral("Coluna"),
                             TextoXml(Modelo.headerData(c, Qt::Horizontal).toString()));
    xml.writeEndElement();
    int ultimo = -1;
    for (int r = 0; r < linhas; ++r) {
        xml.writeStartElement(QStringLiteral("Registro"));
        // Empty cells are written too: a Campo carries no column name and matches its Coluna only
        // by position.
        for (int c = 0; c < colunas; ++c)
            xml.writeTextElement(QStringLiteral("Campo"),
                                 TextoXml(Modelo.data(Modelo.index(r, c)).toString()));
        xml.writeEndElement();
        Informar(Progresso, r + 1, linhas, ultimo);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Checked before the commit: throwing here destroys the QSaveFile uncommitted, so a document
    // cut short does not replace the target.
    if (xml.hasError())
        throw std::runtime_error(
            QString("Não foi possível gravar o arquivo %1.").arg(Arquivo).toStdString());
    Concluir(f, Arquivo);
    Informar(Progresso, linhas, linhas, ultimo);
}

}  // namespace platform::ui
