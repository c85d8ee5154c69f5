/*
 * Compares an authorised NFS-e with what the RPS recorded and returns the divergences as text.
 * CompararRTCXML parses the XML once and takes the same tree through the texts, the numbers and
 * the city of incidence, and each step appends to one shared string, so the order of the steps is
 * the order of the lines. Nodes are located through Caminho, which relies on Procurar for its
 * first step and ignores namespaces. An element that cannot be found becomes a line of the report,
 * and a failure becomes its last line instead of an exception.
 */
#include "nfse/emission/core/conferencia_rtc.h"

#include <QStringList>
#include <cmath>
#include <functional>

#include "dfe/xml/core/xml_document.h"
#include "nfse/rps/core/formato_nfse.h"
#include "platform/base/erro.h"

namespace nfse {

using dfe::TFxXmlNode;
using platform::base::Currency;

namespace {

// Ends every line, the last one included, so a result is either empty or finishes with CRLF.
const QString kFimLinha = QStringLiteral("\r\n");

// The first element of that local name at any depth (document order), the node included.
TFxXmlNode* Procurar(TFxXmlNode* no, const QString& nome) {
    // Text, comments and a null node end the branch here, so the recursion below needs no checks
    // of its own.
    if (!no || no->NodeType() != dfe::TFxXmlNodeType::ntElement)
        return nullptr;
    if (no->LocalName() == nome)
        return no;
    // The search goes down each child before the next sibling, so a deep match in an earlier
    // branch wins over a shallow one in a later branch.
    const dfe::TFxXMLNodeList& filhos = no->Childrens();
    for (int i = 0; i < filhos.Count(); ++i)
        if (TFxXmlNode* achado = Procurar(filhos[i], nome))
            return achado;
    return nullptr;
}

// A path whose first element may stand at any depth and whose others are direct children.
TFxXmlNode* Caminho(TFxXmlNode* raiz, const QStringList& passos) {
    // Only the first match of the first step is followed: if it lacks one of the later children
    // the result is null, and other elements of the same name are not tried. The list must hold at
    // least one step, because first() needs one.
    TFxXmlNode* no = Procurar(raiz, passos.first());
    for (int i = 1; no && i < passos.size(); ++i)
        no = no->Childrens().FindAnyNs(passos.at(i));
    return no;
}

// A missing element and an empty one both give an empty string; where the two must be told apart,
// Caminho is used directly.
QString Texto(TFxXmlNode* raiz, const QStringList& passos) {
    TFxXmlNode* no = Caminho(raiz, passos);
    return no ? no->Content().trimmed() : QString();
}

// "infNFSe/cLocIncid" becomes the two steps infNFSe and cLocIncid; callers may append one more
// with <<.
QStringList Passos(const char* caminho) {
    return QString::fromLatin1(caminho).split(QLatin1Char('/'));
}

// Used for display only: 10.006 is shown as 10,01, while the comparison works on the unrounded
// number.
QString Dois(double v) {
    return FormatarDuasCasas(Currency::FromDoubleBankers(v));
}

}  // namespace

QString CompararRTCXML(const QString& AXML, const TRTCGravadaNFSe& g,
                       const QString& AMunicipioEvento, Currency ABaseISSQN) {
    QString texto;
    // The only way into the text, which keeps the line ending uniform.
    const auto linha = [&texto](const QString& l) { texto += l + kFimLinha; };
    try {
        dfe::TFxXmlDocument doc;
        try {
            // Whatever the parser raises is replaced by one fixed message, so the report does not
            // depend on the parser's wording.
            doc.LoadFromXml(AXML);
        } catch (const std::exception&) {
            throw platform::base::EErro(QStringLiteral("XML de NFS-e invalido."));
        }
        TFxXmlNode* raiz = doc.Root();
        if (!raiz)
            throw platform::base::EErro(QStringLiteral("XML de NFS-e invalido."));

        // Texts: classification and CST under trib, or else under trib/gIBSCBS.
        const auto tributo = [&](const char* elemento) -> TFxXmlNode* {
            const QString e = QString::fromLatin1(elemento);
            // When both places hold the element, the one directly under trib wins.
            if (TFxXmlNode* no =
                    Caminho(raiz, Passos("infNFSe/DPS/infDPS/IBSCBS/valores/trib") << e))
                return no;
            return Caminho(raiz, Passos("infNFSe/DPS/infDPS/IBSCBS/valores/trib/gIBSCBS") << e);
        };
        // The rows hold functions and not nodes, so the tree is searched only for values that were
        // recorded. The recorded texts are references into g and must not outlive this call.
        const struct {
            const char* rotulo;
            const QString& gravado;
            std::function<TFxXmlNode*()> achar;
            bool indicador;
        } textos[] = {
            {"Classificacao", g.Classificacao, [&] { return tributo("cClassTrib"); }, false},
            {"CST", g.CST, [&] { return tributo("CST"); }, false},
            {"Indicador de operacao", g.IndicadorOperacao,
             [&] { return Caminho(raiz, Passos("infNFSe/DPS/infDPS/IBSCBS/cIndOp")); }, true},
            {"Indicador de consumo pessoal", g.IndicadorFinal,
             [&] { return Caminho(raiz, Passos("infNFSe/DPS/infDPS/IBSCBS/indFinal")); }, true},
            {"Indicador de destinatario", g.IndicadorDestinatario,
             // The published layout keeps indDest inside the DPS's IBSCBS group.
             [&] {
                 // Inside IBSCBS first, then directly under infDPS.
                 if (TFxXmlNode* no = Caminho(raiz, Passos("infNFSe/DPS/infDPS/IBSCBS/indDest")))
                     return no;
                 return Caminho(raiz, Passos("infNFSe/DPS/infDPS/indDest"));
             },
             true},
        };
        for (const auto& t : textos) {
            // A blank recorded value means there is nothing to compare, even when the XML carries
            // the element.
            if (t.gravado.trimmed().isEmpty())
                continue;
            const QString rotulo = QString::fromLatin1(t.rotulo);
            TFxXmlNode* no = t.achar();
            if (!no) {
                // Indicators say "em DPS" and the others "na DPS"; the tests compare these texts
                // to the letter.
                linha(rotulo + (t.indicador ? QStringLiteral(": ausente em DPS retornada.")
                                            : QStringLiteral(": ausente na DPS retornada.")));
                continue;
            }
            const QString retornado = no->Content().trimmed();
            // Compared as text, so leading zeros count: a recorded 000001 differs from a returned
            // 1.
            if (retornado != t.gravado.trimmed())
                linha(QStringLiteral("%1: gravado %2; retornado %3.")
                          .arg(rotulo, t.gravado.trimmed(), retornado));
        }

        // Numbers, read with the point.
        const struct {
            const char* rotulo;
            // These paths start at infNFSe and go through direct children, so infNFSe/IBSCBS is
            // never mistaken for the IBSCBS group inside the DPS, nor its vBC for the one in
            // infNFSe/valores.
            const char* caminho;
            Currency gravado;
            // False only for a negative ISSQN base; zero is a real value and is compared.
            bool comparar;
        } numeros[] = {
            {"Base", "infNFSe/IBSCBS/valores/vBC", g.Base, true},
            {"IBS UF", "infNFSe/IBSCBS/totCIBS/gIBS/gIBSUFTot/vIBSUF", g.IBSUF, true},
            {"IBS municipio", "infNFSe/IBSCBS/totCIBS/gIBS/gIBSMunTot/vIBSMun", g.IBSMunicipio,
             true},
            {"CBS", "infNFSe/IBSCBS/totCIBS/gCBS/vCBS", g.CBS, true},
            {"Base ISSQN", "infNFSe/valores/vBC", ABaseISSQN, ABaseISSQN >= Currency()},
        };
        for (const auto& n : numeros) {
            if (!n.comparar)
                continue;
            const QString rotulo = QString::fromLatin1(n.rotulo);
            TFxXmlNode* no = Caminho(raiz, Passos(n.caminho));
            if (!no) {
                linha(rotulo + QStringLiteral(": ausente no XML retornado."));
                continue;
            }
            bool ok = false;
            const double retornado = no->Content().trimmed().toDouble(&ok);
            if (!ok) {
                linha(rotulo + QStringLiteral(": valor invalido no XML retornado."));
                continue;
            }
            // Half a cent of tolerance: against 10.00, a returned 10.004 passes and 10.006 is
            // reported.
            if (std::fabs(retornado - n.gravado.ToDouble()) > 0.005)
                linha(QStringLiteral("%1: gravado %2; retornado %3.")
                          .arg(rotulo, FormatarDuasCasas(n.gravado), Dois(retornado)));
        }

        // The event's city of incidence.
        const QString evento = AMunicipioEvento.trimmed();
        if (!evento.isEmpty()) {
            const QString codigo = Texto(raiz, Passos("infDPS/serv/cServ/cTribNac"));
            const QString local = Texto(raiz, Passos("infDPS/serv/locPrest/cLocPrestacao"));
            const QString issqn = Texto(raiz, Passos("infNFSe/cLocIncid"));
            // Absent means that the element is not there; an empty element counts as a different
            // city.
            const auto municipio = [&](const QString& rotulo, TFxXmlNode* no) {
                if (!no)
                    linha(rotulo + QStringLiteral(": ausente em NFS-e autorizada."));
                else if (no->Content().trimmed() != evento)
                    linha(QStringLiteral("%1: gravado %2; retornado %3.")
                              .arg(rotulo, evento, no->Content().trimmed()));
            };
            // Codes beginning with 1710 look at the place, the IBS/CBS city and the ISSQN city
            // separately, but only when both the place and the ISSQN city are known. A 171001
            // without cLocIncid falls to the other branch and is reported as absent there.
            if (codigo.startsWith(QLatin1String("1710")) && !local.isEmpty() && !issqn.isEmpty()) {
                // The three checks are independent, so one note can give three lines: place
                // 3304557, ISSQN 4106902 and event 3550308 with no IBS/CBS city gives all of them.
                if (issqn != local)
                    linha(QStringLiteral("Local da prestacao na DPS: %1; municipio de ISSQN "
                                         "retornado: %2.")
                              .arg(local, issqn));
                municipio(QStringLiteral("Municipio de incidencia do IBS/CBS"),
                          Caminho(raiz, Passos("infNFSe/IBSCBS/cLocalidadeIncid")));
                // The wording depends on whether the ISSQN city is the place stated in the DPS:
                // with both at 3304557 and the event at 3550308, the line says so.
                if (issqn != evento)
                    linha(issqn != local
                              ? QStringLiteral("Evento em %1; ISSQN retornado em %2.")
                                    .arg(evento, issqn)
                              : QStringLiteral("Evento em %1; ISSQN retornado em %2, local da "
                                               "prestacao informado na DPS.")
                                    .arg(evento, issqn));
            } else {
                municipio(QStringLiteral("Municipio de incidencia do ISSQN"),
                          Caminho(raiz, Passos("infNFSe/cLocIncid")));
            }
        }

        // The calculator's version only accompanies divergences; written without them, it would
        // turn a matching note into a non-empty result.
        if (!texto.isEmpty()) {
            if (TFxXmlNode* versao = Caminho(raiz, Passos("infNFSe/verCalcIBSCBS")))
                linha(QStringLiteral("Calculadora IBS/CBS da SEFIN: ") +
                      versao->Content().trimmed());
        }
    } catch (const platform::base::EErro& e) {
        // Lines gathered before the failure stay in the text and this one follows them. EErro has
        // its own handler, ahead of the general one, to use its Mensagem().
        linha(QStringLiteral("Nao foi possivel comparar a RTC do XML retornado: ") + e.Mensagem());
    } catch (const std::exception& e) {
        linha(QStringLiteral("Nao foi possivel comparar a RTC do XML retornado: ") +
              QString::fromUtf8(e.what()));
    }
    return texto;
}

}  // namespace nfse
