/*
 * Builds the query for the situation of one CT-e and reads the authority's answer. The caller puts
 * the received text in XmlRetorno and calls LerXml, which reads the answer's header first, then
 * the protocol and the cancellation depending on its status, and last the processed events.
 * Request text, header, protocol and event parsing are delegated to the eventos helpers.
 */
#include "transport/cte/library/events/core/cons_sit_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/events/core/evento_transporte.h"

namespace transport::cte {

using dfe::TFxXmlNode;
using namespace dfe::mensagens;

namespace {

bool Um(int v, std::initializer_list<int> valores) {
    for (const int x : valores)
        if (v == x)
            return true;
    return false;
}

}  // namespace

QString TConsSitCTe::GerarXML() const {
    return eventos::PedidoSituacao("consSitCTe", kCTeNamespace, Versao, tpAmb, "chCTe", chCTe);
}

TRetConsSitCTe::TRetConsSitCTe(const QString& versao)
    : protCTe(
          eventos::ProtocoloDaSituacao<dfe::TProcDFe>(versao, kCTeNamespace, "cteProc", "CTe")) {}

bool TRetConsSitCTe::LerXml() {
    return LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        // Must come first: it fills the cStat that the tests below depend on.
        eventos::LerCabecalhoSituacao(raiz, *this);
        nRec = Texto(&raiz, "nRec");
        dhRecbto = DataHora(&raiz, QStringLiteral("dhRecbto"));
        chCTe = Texto(&raiz, "chCTe");

        if (Um(cStat, {100, 101, 104, 150, 151, 155}))
            if (const TFxXmlNode* prot = Filho(&raiz, "protCTe")) {
                // Kept as the authority sent it (the processed document carries it).
                const QStringList recebidos =
                    dfe::util::ElementosComoRecebidos(XmlRetorno, QStringLiteral("protCTe"));
                // If the raw text yields no element, the parsed node is written out again, which
                // may differ in form from what was received.
                XMLprotCTe = !recebidos.isEmpty() && !recebidos.first().isEmpty()
                                 ? recebidos.first()
                                 : prot->OuterXml();
                if (const TFxXmlNode* inf = Filho(prot, "infProt"))
                    eventos::LerInfProt(inf, protCTe, "chCTe");
            }

        // Only the code is cleared. On a reused object, 0 therefore means no cancellation in this
        // answer, while the other fields may still hold values from an earlier one.
        retCancCTe.cStat = 0;
        // These three codes are also in the list above, so such an answer can fill both the
        // protocol and the cancellation.
        if (Um(cStat, {101, 151, 155}))
            if (const TFxXmlNode* canc = Filho(&raiz, "infCanc")) {
                retCancCTe.tpAmb = eventos::AmbienteDe(canc);
                retCancCTe.verAplic = Texto(canc, "verAplic");
                retCancCTe.cStat = Inteiro(canc, "cStat");
                retCancCTe.xMotivo = Texto(canc, "xMotivo");
                retCancCTe.cUF = Inteiro(canc, "cUF");
                retCancCTe.chCTe = Texto(canc, "chCTe");
                retCancCTe.dhRecbto = DataHora(canc, QStringLiteral("dhRecbto"));
                retCancCTe.nProt = Texto(canc, "nProt");
            }

        // Each event inherits the answer's namespace: its text alone declares it again.
        eventos::LerEventosProcessados(raiz, procEventoCTe,
                                       &TRetEventoCTeCollectionItem::RetEventoCTe, "procEventoCTe",
                                       kCTeNamespace);
    });
}

}  // namespace transport::cte
