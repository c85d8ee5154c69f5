/*
 * Checks, stores and loads the processed XML of voided NFC-e number ranges. ValidarInutilizacao is
 * the gate for both directions: storing runs it on the new text and on a file already in place,
 * and loading runs it on each matching file. The file name is built from validated values and
 * starts with the CNPJ and environment that CarregarInutilizacoes searches by, so the two formats
 * must change together. The environment is counted from 0 in the code and from 1 in the XML.
 */
#include "tools/xmlexport/fiscalxml/core/inutilizacao.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"

#include <libxml/tree.h>
#include <QDir>
#include <QFile>

namespace tools::xmlexport {

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;

namespace {

// Marked noreturn so that the compiler knows a branch ends here and the code after a check can
// rely on it.
[[noreturn]] void Falhar(const QString& mensagem) {
    throw EExportadorXML(mensagem);
}

int InteiroOu(const QString& texto, int padrao) {
    bool ok = false;
    const int v = texto.toInt(&ok);
    // Empty, non-numeric and overflowing texts all give padrao. ValidarInutilizacao passes values
    // that its final check refuses.
    return ok ? v : padrao;
}

// A CNPJ that may name a file: 14 digits or upper-case letters (the alphanumeric CNPJ).
bool FormatoCNPJ(const QString& cnpj) {
    if (cnpj.size() != 14) {
        return false;
    }
    for (const QChar c : cnpj) {
        // Plain ASCII ranges, so lower-case letters, accented letters, dots and path separators
        // are refused.
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) {
            return false;
        }
    }
    return true;
}

QString LerArquivoUtf8(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        Falhar(QStringLiteral("Falha ao ler ") + caminho + QStringLiteral(": ") +
               arquivo.errorString());
    }
    // Tested before reading, so an oversized file is not loaded into memory. The 3 extra bytes
    // allow for the UTF-8 mark removed below.
    if (arquivo.size() > kTamanhoMaximoXML + 3) {
        Falhar(QStringLiteral("XML acima do tamanho permitido."));
    }
    QByteArray dados = arquivo.readAll();
    if (dados.startsWith("\xEF\xBB\xBF")) {
        dados.remove(0, 3);
    }
    return QString::fromUtf8(dados);
}

// Gives for example 11222333000181-0-2024-1-10-20.xml. The protocol is not part of the name, so
// the same range with another protocol meets the stored file. A CNPJ with a percent sign could
// upset the chained arg calls; the format check rules that out beforehand.
QString NomeArquivo(const TInfoInut& info, int ambiente) {
    return QStringLiteral("%1-%2-%3-%4-%5-%6.xml")
        .arg(info.CNPJ)
        .arg(ambiente)
        .arg(info.Ano)
        .arg(info.Serie)
        .arg(info.Inicial)
        .arg(info.Final);
}

}  // namespace

TInfoInut ValidarInutilizacao(const QString& xml, const QString& cnpj, int ambiente) {
    const auto documento = CarregarXML(xml);
    xmlNode* raiz = documento->Raiz();
    const QString nomeRaiz = QString::fromUtf8(reinterpret_cast<const char*>(raiz->name));
    // Both spellings of the root are accepted; a bare request or reply is not.
    if (nomeRaiz != QLatin1String("ProcInutNFe") && nomeRaiz != QLatin1String("procInutNFe")) {
        Falhar(QStringLiteral("Inutilizacao sem XML processado completo; nao sera fabricado."));
    }
    // Request and reply each hold an infInut, so each is reached through its own parent.
    xmlNode* resposta = FilhoFiscal(LocalizarElementoFiscal(raiz, "retInutNFe"), "infInut");
    xmlNode* pedido = FilhoFiscal(LocalizarElementoFiscal(raiz, "inutNFe"), "infInut");
    if (!resposta || !pedido) {
        Falhar(QStringLiteral("XML de inutilizacao incompleto."));
    }
    // Tested before the values are compared, so a reply with another status is reported as such
    // and not as a mismatch.
    if (TextoFilhoFiscal(resposta, "cStat") != QLatin1String("102")) {
        Falhar(QStringLiteral("Inutilizacao nao homologada."));
    }
    // A value the reply carries must be the request's; each is taken from the reply, or from
    // the request when the reply has none.
    auto valor = [&](const char* campo) {
        const QString doRetorno = TextoFilhoFiscal(resposta, campo);
        const QString doPedido = TextoFilhoFiscal(pedido, campo);
        // A reply with nNFFin 5 to a request with 20 is refused, while a reply without the field
        // takes the request's 20.
        if (!doRetorno.isEmpty() && doRetorno != doPedido) {
            Falhar(QStringLiteral("Pedido e retorno de inutilizacao divergentes: ") +
                   QString::fromLatin1(campo));
        }
        return doRetorno.isEmpty() ? doPedido : doRetorno;
    };
    TInfoInut info;
    info.CNPJ = valor("CNPJ");
    info.Modelo = InteiroOu(valor("mod"), 0);
    // The fallback is -1 and not 0, because 0 is an accepted series.
    info.Serie = InteiroOu(valor("serie"), -1);
    info.Ano = InteiroOu(valor("ano"), -1);
    // Two digits become a full year: 24 gives 2024. A year already in four digits stays, and the
    // fallback -1 is left to fail the check below.
    if (info.Ano >= 0 && info.Ano <= 99) {
        info.Ano += 2000;
    }
    info.Inicial = InteiroOu(valor("nNFIni"), 0);
    info.Final = InteiroOu(valor("nNFFin"), 0);
    // Read from the reply alone, and the justification from the request alone, without a
    // comparison between the two.
    info.Prot = TextoFilhoFiscal(resposta, "nProt");
    info.Justificativa = TextoFilhoFiscal(pedido, "xJust");
    // Environment 0 is tpAmb 1 and environment 1 is tpAmb 2.
    const QString tpAmb = QString::number(ambiente + 1);
    const QString dhRecbto = TextoFilhoFiscal(resposta, "dhRecbto");
    info.Data =
        dhRecbto.isEmpty() ? QDateTime() : QDateTime::fromString(dhRecbto, Qt::ISODateWithMs);
    if (info.Data.isValid()) {
        // Changes only how the moment is expressed: 15:20 at -03:00 becomes 18:20 on a machine set
        // to UTC.
        info.Data = info.Data.toLocalTime();
    }
    // The CNPJ names the stored file: it must also have the shape of one.
    const bool aceita = FormatoCNPJ(info.CNPJ) && info.CNPJ == cnpj && info.Modelo == 65 &&
                        info.Serie >= 0 && info.Inicial > 0 && info.Final >= info.Inicial &&
                        info.Ano >= 2000 && TextoFilhoFiscal(pedido, "tpAmb") == tpAmb &&
                        TextoFilhoFiscal(resposta, "tpAmb") == tpAmb && !info.Prot.isEmpty() &&
                        info.Data.isValid();
    if (!aceita) {
        Falhar(QStringLiteral("Identificacao, ambiente ou protocolo da inutilizacao divergentes."));
    }
    info.XML = xml;
    return info;
}

void GravarInutilizacao(const QString& xml, const QString& cnpj, int ambiente) {
    // Comes first, since the path below is built from these values.
    const TInfoInut info = ValidarInutilizacao(xml, cnpj, ambiente);
    const QString caminho =
        QDir(PastaDados(QStringLiteral("Inutilizacoes"))).filePath(NomeArquivo(info, ambiente));
    if (QFile::exists(caminho)) {
        // The stored file must be valid itself. If it is not, the error leaves from here and the
        // file is not replaced.
        const TInfoInut gravada = ValidarInutilizacao(LerArquivoUtf8(caminho), cnpj, ambiente);
        if (gravada.Prot != info.Prot) {
            Falhar(QStringLiteral(
                "Faixa de inutilizacao com protocolo conflitante; arquivo preservado."));
        }
    }
    GravarArquivoAtomico(caminho, xml);
}

// An invalid file raises out of the method, so the caller gets a complete table or none.
std::unique_ptr<platform::db::MemoryTable> CarregarInutilizacoes(const QString& cnpj,
                                                                 int ambiente) {
    auto tabela = std::make_unique<platform::db::MemoryTable>();
    tabela->AddField(MakeField("CNPJ", FieldType::VarChar, 14));
    tabela->AddField(MakeField("ANO", FieldType::Integer));
    tabela->AddField(MakeField("SERIE", FieldType::Integer));
    tabela->AddField(MakeField("NUM_INICIAL", FieldType::Integer));
    tabela->AddField(MakeField("NUM_FINAL", FieldType::Integer));
    tabela->AddField(MakeField("PROTOCOLO", FieldType::VarChar, 30));
    tabela->AddField(MakeField("DTHRRECBTO", FieldType::Timestamp));
    tabela->AddField(MakeField("JUSTIFICATIVA", FieldType::TextBlob));
    tabela->AddField(MakeField("XML", FieldType::TextBlob));
    tabela->Open();
    const QDir pasta(PastaDados(QStringLiteral("Inutilizacoes")));
    // The CNPJ and environment as a plain prefix: no character of the CNPJ is a wildcard.
    const QString prefixo = cnpj + QLatin1Char('-') + QString::number(ambiente) + QLatin1Char('-');
    // Hidden files are included, so a stored range is not skipped because of that attribute.
    for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!nome.startsWith(prefixo) || !nome.endsWith(QLatin1String(".xml"))) {
            continue;
        }
        const TInfoInut info =
            ValidarInutilizacao(LerArquivoUtf8(pasta.filePath(nome)), cnpj, ambiente);
        // The values must follow the order of the AddField calls above.
        tabela->Append({info.CNPJ, info.Ano, info.Serie, info.Inicial, info.Final, info.Prot,
                        info.Data, info.Justificativa, info.XML});
    }
    // Needed because file names sort as text, which would put series 10 before series 2; the
    // integer fields sort by number.
    tabela->AddIndex(QStringLiteral("ORDEM"),
                     {QStringLiteral("SERIE"), QStringLiteral("NUM_INICIAL")});
    tabela->SetIndex(QStringLiteral("ORDEM"));
    tabela->First();
    return tabela;
}

}  // namespace tools::xmlexport
