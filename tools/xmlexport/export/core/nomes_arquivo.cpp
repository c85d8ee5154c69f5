/*
 * Builds the names of the exported files and joins them to a folder. Each builder for a fiscal
 * document passes its key or CNPJ and its numbers through the helpers of the unnamed namespace,
 * which throw EExportadorXML, so a name is either complete or not returned. CaminhoNaPasta is the
 * separate last step: it checks the name once more as a single path component before joining it.
 * The functions keep no state and touch no file.
 */
#include "tools/xmlexport/export/core/nomes_arquivo.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/fiscalxml/core/inutilizacao.h"

#include <filesystem>

namespace tools::xmlexport {

const char* const kPastaNFS = "NFS";
const char* const kPastaNFCe = "NFCE";
const char* const kPastaNFCeCanceladas = "NFCE_CANCELADAS";
const char* const kPastaNFCeDenegadas = "NFCE_DENEGADAS";
const char* const kPastaNFCeInutilizacoes = "NFCE_INUTILIZACOES";
const char* const kPastaNFeCanceladas = "NFE_CANCELADAS";
const char* const kPastaNFEntrada = "NFEntrada";

namespace {

// Hands back the reference it was given, so a caller can check the key and concatenate it in one
// expression.
const QString& ChaveDoNome(const QString& chave) {
    if (!FormatoChaveAcesso(chave)) {
        throw EExportadorXML(QStringLiteral("Chave invalida para nome de arquivo: ") + chave);
    }
    return chave;
}

// The width is a minimum: with width 6, 123 becomes "000123" and 1234567 stays whole. The key
// serves only to identify the row in the error.
QString Preenchido(qint64 valor, int largura, const QString& chave) {
    if (valor < 0) {
        // A negative number would put a "-" into the name; the row cannot be named.
        throw EExportadorXML(QStringLiteral("Numeracao invalida para nome de arquivo: ") + chave);
    }
    return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
}

bool CnpjDoNome(const QString& cnpj) {
    if (cnpj.size() != 14) {
        return false;
    }
    // Explicit ASCII ranges refuse lower-case letters as well as the non-ASCII digits that
    // QChar::isDigit would accept.
    for (const QChar c : cnpj) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString NomeArquivoNFe(const QString& chave) {
    return ChaveDoNome(chave) + QStringLiteral("-procNFe.xml");
}

QString NomeArquivoCancelamentoNFe(const QString& chave) {
    return ChaveDoNome(chave) + QStringLiteral("-procNFe-Cancelamento.xml");
}

QString NomeArquivoNFCe(qint64 ecf, qint64 numero, qint64 serie, const QString& chave) {
    // Checked before the numbers, so a row with both a bad key and a negative number is reported
    // by its key.
    ChaveDoNome(chave);
    return QStringLiteral("ECF") + Preenchido(ecf, 3, chave) + QStringLiteral("_NFCE") +
           Preenchido(numero, 6, chave) + QStringLiteral("_SERIE") + Preenchido(serie, 2, chave) +
           QLatin1Char('_') + chave + QStringLiteral("-procNFCe.xml");
}

QString NomeArquivoNFCeCancelada(qint64 ecf, qint64 numero, qint64 serie, const QString& chave) {
    return QStringLiteral("#CANCELADA#_") + NomeArquivoNFCe(ecf, numero, serie, chave);
}

QString NomeArquivoNFCeDenegada(const QString& chave) {
    return ChaveDoNome(chave) + QStringLiteral("-procNFCe.xml");
}

QString NomeArquivoEventoNFCe(const QString& chave, int ordem) {
    ChaveDoNome(chave);
    if (ordem < 1) {
        throw EExportadorXML(QStringLiteral("Numeracao invalida para nome de arquivo: ") + chave);
    }
    return chave + QStringLiteral("-evento-") + QString::number(ordem) + QStringLiteral(".xml");
}

QString NomeArquivoInutilizacao(const QString& cnpj, int ano, int serie, int inicial, int final) {
    if (!CnpjDoNome(cnpj) || ano < 0 || serie < 0 || inicial < 0 || final < 0) {
        throw EExportadorXML(QStringLiteral("Inutilizacao invalida para nome de arquivo: ") + cnpj);
    }
    // The numbers are written without padding: year 25, series 1, range 10 to 15 give
    // "-25-1-10-15-" after the CNPJ.
    return cnpj + QLatin1Char('-') + QString::number(ano) + QLatin1Char('-') +
           QString::number(serie) + QLatin1Char('-') + QString::number(inicial) + QLatin1Char('-') +
           QString::number(final) + QStringLiteral("-procInutNFe.xml");
}

QString NomeArquivoInutilizacao(const TInfoInut& inut) {
    return NomeArquivoInutilizacao(inut.CNPJ, inut.Ano, inut.Serie, inut.Inicial, inut.Final);
}

QString NomeArquivoBackupPadrao(const QString& cnpj, const QDate& inicio, const QDate& fim) {
    return cnpj + QStringLiteral("_XML_") + inicio.toString(QStringLiteral("yyyyMMdd")) +
           QLatin1Char('_') + fim.toString(QStringLiteral("yyyyMMdd"));
}

QString CaminhoNaPasta(const QString& pasta, const QString& nome) {
    // The separator test matters for the join below: std::filesystem drops the left side when the
    // right side is an absolute path, so "/etc/x" would replace the folder.
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") ||
        nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
        nome.contains(QChar(0))) {
        throw EExportadorXML(QStringLiteral("Nome de arquivo invalido para exportacao: ") + nome);
    }
    // The join adds a separator only when the folder does not already end in one, so "/tmp/x" and
    // "/tmp/x/" both lead to "/tmp/x/NFS".
    const std::filesystem::path caminho = std::filesystem::path(pasta.toStdU16String()) /
                                          std::filesystem::path(nome.toStdU16String());
    return QString::fromStdU16String(caminho.u16string());
}

}  // namespace tools::xmlexport
