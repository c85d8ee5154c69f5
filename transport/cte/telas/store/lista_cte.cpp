/*
 * Reads single facts about stored CT-e and exports their XML to disk. The two lookups each open
 * their own query and return a plain value. The export walks the chosen positions of a list
 * already in memory, filters them by situation, checks the key, then loads each document from the
 * database and hands its bytes to the common file writer. Failures travel as exceptions, so a row
 * that fails ends the export.
 */
#include "transport/cte/telas/store/lista_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace transport {

namespace {

// A key names a file in the chosen folder: only the key's own shape (44 digits).
bool ChaveDeArquivo(const QString& chave) {
    if (chave.size() != 44)
        return false;
    // Compares with ASCII 0 to 9 because QChar::isDigit also accepts digits of other scripts.
    // Separators and dots fail too, so a key cannot lead outside the chosen folder.
    for (QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

QString ChaveGravadaCTe(int Numero, int Serie) {
    framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(
        QStringLiteral("select AUT_CHAVE from TB_CTE where ID_CTE = :NUMERO and ID_CTE_SERIE = "
                       ":SERIE"),
        {Numero, Serie});
    return consulta.Consulta().Eof()
               ? QString()
               : consulta.Consulta().FieldByName(QStringLiteral("AUT_CHAVE")).AsString().trimmed();
}

bool ConfiguracaoEmissaoCTeExiste() {
    framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(
        QStringLiteral("select count(*) from TB_NFELETRONICA_CFG"), {});
    // A count returns one row even for an empty table, so no end-of-data check is needed.
    return consulta.Consulta().Fields(0).AsInteger() >= 1;
}

void GravarArquivoCTe(const QString& Caminho, const QByteArray& Bytes) {
    // The result is not tested here: if the folder cannot be made, opening the file fails below
    // and raises the error.
    QDir().mkpath(QFileInfo(Caminho).absolutePath());
    QSaveFile f(Caminho);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an earlier file untouched.
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        throw platform::db::DbError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(Caminho));
}

void SalvarXMLsListaCTe(const platform::db::MemoryTable& Lista, const QVector<int>& Posicoes,
                        const QString& Pasta) {
    const int colNumero = Lista.FieldIndex(QStringLiteral("ID_CTE"));
    const int colSerie = Lista.FieldIndex(QStringLiteral("ID_CTE_SERIE"));
    const int colSituacao = Lista.FieldIndex(QStringLiteral("ID_STATUS"));
    const int colChave = Lista.FieldIndex(QStringLiteral("AUT_CHAVE"));
    // Files are written one by one; when a row raises, those of the earlier positions stay in the
    // folder.
    for (int p : Posicoes) {
        const QString situacao = Lista.ValueAt(p, colSituacao).toString().trimmed();
        if (situacao != QLatin1String("E") && situacao != QLatin1String("C"))
            continue;
        const int numero = Lista.ValueAt(p, colNumero).toInt();
        const QString chave = Lista.ValueAt(p, colChave).toString().trimmed();
        if (!ChaveDeArquivo(chave))
            throw platform::base::ERecusa(
                QStringLiteral("O CT-e %1 não possui uma chave de acesso válida.").arg(numero));
        // The stored bytes as they are: the signed document in the encoding it declares.
        GravarArquivoCTe(QDir(Pasta).filePath(chave + QStringLiteral("-procCTe.xml")),
                         LerXMLCTe(numero, Lista.ValueAt(p, colSerie).toInt()).toUtf8());
    }
}

}  // namespace transport
