/*
 * Builds the two MDF-e queries as XML text and reads their answers back into fields. The requests
 * only read their own members, so those must be filled before GerarXML is called. Each answer
 * object works on its own XmlRetorno, which the caller sets before LerXml. Both readers take the
 * common header first; the situation reader then lets the status found there decide whether
 * protocol data is read, and collects the events in any case.
 */
#include "transport/mdfe/library/events/core/cons_sit_mdfe.h"

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/events/core/evento_transporte.h"

namespace transport::mdfe {

using dfe::TFxXmlNode;
using namespace dfe::mensagens;

namespace {

// An absent node leaves p as it was. The situation reader relies on this when it tries two places
// in turn: the second try cannot wipe what the first one found.
void LerInfraSA(const TFxXmlNode* no, TProcInfraSA& p) {
    if (!no)
        return;
    p.nProtDTe = Texto(no, "nProtDTe");
    p.dhProt = eventos::DataHoraDe(no, "dhProt");
}

}  // namespace

QString TConsSitMDFe::GerarXML() const {
    return eventos::PedidoSituacao("consSitMDFe", kNameSpaceMDFe, Versao, tpAmb, "chMDFe", chMDFe);
}

QString TConsMDFeNaoEnc::GerarXML() const {
    // The mask is removed before the length is measured: "11.222.333/0001-81" has 18 characters
    // but counts as 14 and goes out as CNPJ.
    const QString doc = dfe::SomenteAlfanumericos(CNPJCPF);
    return QStringLiteral("<consMDFeNaoEnc xmlns=\"") + QString::fromLatin1(kNameSpaceMDFe) +
           QStringLiteral("\" versao=\"") + Escapar(Versao) + QStringLiteral("\">") +
           Elemento(QStringLiteral("tpAmb"), dfe::TipoAmbienteToStr(tpAmb)) +
           Elemento(QStringLiteral("xServ"), QStringLiteral("CONSULTAR NÃO ENCERRADOS")) +
           Elemento(doc.size() == 14 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), doc) +
           QStringLiteral("</consMDFeNaoEnc>");
}

TRetConsSitMDFe::TRetConsSitMDFe(const QString& versao)
    : protMDFe(eventos::ProtocoloDaSituacao<dfe::TProcDFe>(versao, kNameSpaceMDFe, "mdfeProc",
                                                           "MDFe")) {}

bool TRetConsSitMDFe::LerXml() {
    return LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        eventos::LerCabecalhoSituacao(raiz, *this);
        chMDFe = Texto(&raiz, "chMDFe");
        // This needs the cStat that the header reading has just stored, so it cannot move above
        // that call. With any other status the protocol fields are left untouched.
        const bool comProtocolo = cStat == 100 || cStat == 101 || cStat == 132;
        if (const TFxXmlNode* prot = comProtocolo ? Filho(&raiz, "protMDFe") : nullptr) {
            XMLprotMDFe = prot->OuterXml();
            if (const TFxXmlNode* inf = Filho(prot, "infProt"))
                eventos::LerInfProt(inf, protMDFe, "chMDFe");
            // Some senders put it inside the protocol.
            LerInfraSA(Filho(prot, "procInfraSA"), procInfraSA);
        }
        // The layout puts it after the events, as a child of the answer.
        if (comProtocolo)
            LerInfraSA(Filho(&raiz, "procInfraSA"), procInfraSA);
        // Each event inherits the answer's namespace: its text alone declares it again.
        eventos::LerEventosProcessados(raiz, procEventoMDFe,
                                       &TRetEventoMDFeCollectionItem::RetEventoMDFe,
                                       "procEventoMDFe", kNameSpaceMDFe);
    });
}

bool TRetConsMDFeNaoEnc::LerXml() {
    return LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        eventos::LerCabecalhoSituacao(raiz, *this);
        // The list is emptied first so that reading twice with the same object does not pile up
        // entries.
        InfMDFe.Clear();
        for (const TFxXmlNode* i : raiz.Childrens().FindAllAnyNs(QStringLiteral("infMDFe"))) {
            TRetInfMDFeCollectionItem& item = InfMDFe.New();
            item.chMDFe = Texto(i, "chMDFe");
            item.nProt = Texto(i, "nProt");
        }
    });
}

}  // namespace transport::mdfe
