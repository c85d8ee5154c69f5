/*
 * Reads an NFC-e text into name and value pairs and logs where two such texts differ.
 * CompararXMLDiagnostico gets the fields of each text from Lidos, which calls CamposDiagnostico
 * only for a text it does not hold and keeps the outcome in a list per thread. A text that cannot
 * be read is kept as a failure message, which the comparison raises again and turns into a log
 * line. The values are compared as text, so 1.0 and 1.00 count as different.
 */
#include "tools/xmlexport/fiscalxml/core/diagnostico_xml.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"

#include <libxml/tree.h>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <exception>

namespace tools::xmlexport {

namespace {

// Limits the detail lines of one comparison, not the count of differences. The closing log line
// spells out 60 in its text, so both must change together.
constexpr int kLimiteDiferencas = 60;
// Cuts only what is logged. The comparison uses whole values, so two texts that differ after
// character 180 count as different although their logged parts look the same.
constexpr int kTamanhoValor = 180;

// Dropping empty values makes an empty element and an absent one equal for the comparison.
void Incluir(TCamposDiagnostico& campos, const QString& nome, const QString& valor) {
    if (!valor.isEmpty()) {
        campos.append({nome, valor});
    }
}

void IncluirFilhos(TCamposDiagnostico& campos, const QString& prefixo, const xmlNode* no,
                   std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes) {
        Incluir(campos, prefixo + QString::fromLatin1(nome), TextoFilhoFiscal(no, nome));
    }
}

// xmlGetProp returns a copy that the caller owns, or null without the attribute; the text is
// converted before the copy is freed.
QString Atributo(const xmlNode* no, const char* nome) {
    xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    const QString r = valor ? QString::fromUtf8(reinterpret_cast<const char*>(valor)) : QString();
    xmlFree(valor);
    return r.trimmed();
}

QString Cabecalho(qint64 idOrigem, qint64 idCandidato) {
    if (idCandidato == 0) {
        return QStringLiteral("ID retaguarda %1 -> XML candidato do PDV").arg(idOrigem);
    }
    return QStringLiteral("IDs %1 -> %2").arg(idOrigem).arg(idCandidato);
}

}  // namespace

TCamposDiagnostico CamposDiagnostico(const QString& xml) {
    // Must stay in scope to the end of the method, because the node pointers below belong to this
    // document.
    const auto documento = CarregarXML(xml);
    xmlNode* raiz = documento->Raiz();
    xmlNode* infNFe = LocalizarElementoFiscal(raiz, "infNFe");
    if (!infNFe) {
        throw EExportadorXML(QStringLiteral("XML sem infNFe para diagnostico."));
    }
    TCamposDiagnostico campos;
    Incluir(campos, QStringLiteral("Id"), Atributo(infNFe, "Id"));
    IncluirFilhos(campos, QStringLiteral("ide/"), FilhoFiscal(infNFe, "ide"),
                  {"nNF", "serie", "dhEmi", "dhCont", "tpAmb", "tpEmis", "cNF", "cDV"});
    IncluirFilhos(campos, QStringLiteral("total/"),
                  FilhoFiscal(FilhoFiscal(infNFe, "total"), "ICMSTot"),
                  {"vProd", "vDesc", "vOutro", "vNF"});
    // Searched from the root because the protocol stands beside the NFe element, not inside
    // infNFe.
    IncluirFilhos(campos, QStringLiteral("protocolo/"), LocalizarElementoFiscal(raiz, "infProt"),
                  {"chNFe", "nProt", "cStat"});
    const QString infCpl = TextoFilhoFiscal(FilhoFiscal(infNFe, "infAdic"), "infCpl");
    // Captures the digits as text, so "COO: 001234" gives "001234" with its zeros. The \b refuses
    // a match inside a longer word. Without a match the capture is empty and Incluir drops it.
    static const QRegularExpression coo(QStringLiteral(R"(\bCOO:\s*([0-9]+))"));
    static const QRegularExpression ccf(QStringLiteral(R"(\bCCF:\s*([0-9]+))"));
    Incluir(campos, QStringLiteral("COO"), coo.match(infCpl).captured(1));
    Incluir(campos, QStringLiteral("CCF"), ccf.match(infCpl).captured(1));
    int itens = 0;
    for (const xmlNode* c = infNFe->children; c; c = c->next) {
        if (!ElementoFiscal(c, "det")) {
            continue;
        }
        // Numbers items by their position among the det elements. An item missing from one
        // document therefore shifts all later ones, and they are compared with different products.
        ++itens;
        IncluirFilhos(campos, QStringLiteral("item[%1]/").arg(itens), FilhoFiscal(c, "prod"),
                      {"cProd", "xProd", "qCom", "vUnCom", "vProd", "vDesc", "vOutro"});
    }
    // Present even without items, as "0", since a number is not an empty text.
    Incluir(campos, QStringLiteral("quantidade_itens"), QString::number(itens));
    const xmlNode* pag = FilhoFiscal(infNFe, "pag");
    int pagamentos = 0;
    // The null check covers a document without pag, which then has no numbered payments.
    for (const xmlNode* c = pag ? pag->children : nullptr; c; c = c->next) {
        if (!ElementoFiscal(c, "detPag")) {
            continue;
        }
        ++pagamentos;
        IncluirFilhos(campos, QStringLiteral("pagamento[%1]/").arg(pagamentos), c,
                      {"tPag", "vPag", "xPag"});
    }
    Incluir(campos, QStringLiteral("pagamento/vTroco"), TextoFilhoFiscal(pag, "vTroco"));
    return campos;
}

namespace {

// The fields of a text by name (the first of a repeated name), or why they could not be read.
struct TCamposLidos {
    // The whole text is the key of the kept entry.
    QString texto;
    QMap<QString, QString> campos;
    QString falha;
    // A flag of its own, so that a failure with an empty message still counts as one.
    bool falhou = false;
};

// A search compares one local XML with each candidate of several criteria, mostly the same
// candidate again: the last texts read are kept so that each is parsed once (a text above
// kGuardavel characters is read again each time rather than held).
TCamposLidos Lidos(const QString& xml) {
    constexpr int kGuardados = 4;
    constexpr qsizetype kGuardavel = 1 << 20;
    // One list per thread needs no lock. The latest used text is first: comparing A with B, C, D
    // and E moves A to the front each time, so E pushes out B and A stays.
    thread_local QList<TCamposLidos> guardados;
    for (qsizetype i = 0; i < guardados.size(); ++i) {
        if (guardados.at(i).texto == xml) {
            if (i > 0) {
                guardados.move(i, 0);
            }
            // Returned by value, because the caller still uses the origin's fields while the
            // lookup of the candidate reorders or shortens the list.
            return guardados.first();
        }
    }
    TCamposLidos lidos;
    lidos.texto = xml;
    try {
        for (const auto& [nome, valor] : CamposDiagnostico(xml)) {
            // insert would replace the value of a name already there; the check keeps the first.
            if (!lidos.campos.contains(nome)) {
                lidos.campos.insert(nome, valor);
            }
        }
    } catch (const std::exception& e) {
        // A failure is kept like a result, so a broken text is not parsed again and gives the same
        // message each time.
        lidos.falhou = true;
        lidos.falha = MensagemDe(e);
    }
    if (xml.size() > kGuardavel) {
        return lidos;
    }
    // Makes room before the new entry goes in, so the list does not grow past kGuardados.
    if (guardados.size() >= kGuardados) {
        guardados.removeLast();
    }
    guardados.prepend(lidos);
    return lidos;
}

}  // namespace

void CompararXMLDiagnostico(const QString& origem, const QString& candidato, qint64 idOrigem,
                            qint64 idCandidato) {
    const QString cabecalho = Cabecalho(idOrigem, idCandidato);
    try {
        const TCamposLidos lidosOrigem = Lidos(origem);
        // Raised again to reach the handler below. A bad origin ends the comparison before the
        // candidate is read and before a COMPARACAO_XML line is written.
        if (lidosOrigem.falhou) {
            throw EExportadorXML(lidosOrigem.falha);
        }
        const TCamposLidos lidosCandidato = Lidos(candidato);
        if (lidosCandidato.falhou) {
            throw EExportadorXML(lidosCandidato.falha);
        }
        const QMap<QString, QString>& mapaOrigem = lidosOrigem.campos;
        const QMap<QString, QString>& mapaCandidato = lidosCandidato.campos;
        QStringList nomes = mapaOrigem.keys() + mapaCandidato.keys();
        nomes.removeDuplicates();
        // Sorted as plain text, not by number: item[10] comes before item[1], because 0 sorts
        // before the closing bracket.
        nomes.sort();
        RegistrarLog(QStringLiteral("COMPARACAO_XML"),
                     cabecalho + QStringLiteral("; comparacao de campos locais; autorizacao por "
                                                "chave nao comprova equivalencia das vendas."));
        int divergentes = 0;
        for (const QString& nome : nomes) {
            // A name missing on one side gives an empty text. As empty values are not stored, this
            // differs from whatever the other side holds.
            const QString a = mapaOrigem.value(nome);
            const QString b = mapaCandidato.value(nome);
            if (a == b) {
                continue;
            }
            // Counted before the limit is tested, so the total stays exact: 70 differences give 60
            // detail lines and a total of 70.
            ++divergentes;
            if (divergentes <= kLimiteDiferencas) {
                RegistrarLog(QStringLiteral("DIFERENCA_XML"),
                             cabecalho + QStringLiteral("; campo ") + nome +
                                 QStringLiteral("; origem=") + a.left(kTamanhoValor) +
                                 QStringLiteral("; candidato=") + b.left(kTamanhoValor));
            }
        }
        RegistrarLog(QStringLiteral("COMPARACAO_XML"),
                     cabecalho + QStringLiteral("; campos divergentes=") +
                         QString::number(divergentes) +
                         QStringLiteral("; limite de detalhes=60; comparacao apenas "
                                        "diagnostica, sem liberar exclusao."));
    } catch (const std::exception& e) {
        // Writing the failure can itself fail, so it needs its own handler.
        try {
            RegistrarLog(QStringLiteral("DIAGNOSTICO_FALHA"),
                         cabecalho + QStringLiteral("; ") + MensagemDe(e));
        } catch (const std::exception&) {
            // The diagnostics never stop the operation around them, not even without a log.
        }
    }
}

}  // namespace tools::xmlexport
