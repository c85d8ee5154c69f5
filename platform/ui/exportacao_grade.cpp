#include "platform/ui/exportacao_grade.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include <xlsxwriter.h>

namespace platform::ui {

namespace {

QString CampoCsv(const QString& texto) {
    if (!texto.contains(QLatin1Char(';')) && !texto.contains(QLatin1Char('"')) &&
        !texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r')))
        return texto;
    QString t = texto;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

void Informar(const TProgressoExportacao& progresso, int feitas, int total, int& ultimo) {
    if (!progresso)
        return;
    const int p = total <= 0 ? 100 : int(qint64(feitas) * 100 / total);
    if (p != ultimo) {
        ultimo = p;
        progresso(p);
    }
}

// A text written as a number only when it reads back the same (no leading zeros, no
// grouping), so codes shown as "0007" keep their look.
bool ComoNumero(const QString& texto, double& valor) {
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
    Informar(Progresso, linhas, linhas, ultimo);
}

void ExportarXlsx(const QAbstractItemModel& Modelo, const QString& Arquivo,
                  const TProgressoExportacao& Progresso) {
    const QByteArray caminho = QFile::encodeName(Arquivo);
    lxw_workbook_options opcoes{};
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
    int ultimo = -1;
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < colunas; ++c) {
            const QString texto = Modelo.data(Modelo.index(r, c)).toString();
            double numero = 0;
            if (texto.isEmpty())
                continue;
            if (ComoNumero(texto, numero))
                worksheet_write_number(folha, lxw_row_t(r + 1), lxw_col_t(c), numero, nullptr);
            else
                worksheet_write_string(folha, lxw_row_t(r + 1), lxw_col_t(c),
                                       texto.toUtf8().constData(), nullptr);
        }
        Informar(Progresso, r + 1, linhas, ultimo);
    }
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw std::runtime_error(QString("Não foi possível gravar o arquivo %1: %2")
                                     .arg(Arquivo, QString::fromUtf8(lxw_strerror(erro)))
                                     .toStdString());
    Informar(Progresso, linhas, linhas, ultimo);
}

}  // namespace platform::ui
