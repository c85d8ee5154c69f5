#include "dfe/nfe/events/core/ret_env_evento.h"

#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {

using namespace dfe::mensagens;

bool TRetEventoNFe::LerXml() {
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        idLote = Texto(&raiz, QStringLiteral("idLote")).toLongLong();
        LerAmbiente(&raiz, tpAmb);
        verAplic = Texto(&raiz, QStringLiteral("verAplic"));
        cOrgao = Inteiro(&raiz, QStringLiteral("cOrgao"));
        cStat = Inteiro(&raiz, QStringLiteral("cStat"));
        xMotivo = Texto(&raiz, QStringLiteral("xMotivo"));
        for (const TFxXmlNode* ret : raiz.Childrens().FindAllAnyNs(QStringLiteral("retEvento"))) {
            const TFxXmlNode* inf = Filho(ret, QStringLiteral("infEvento"));
            if (!inf)
                continue;
            TRetInfEvento& r = retEvento.New();
            r.XML = inf->OuterXml().toUtf8();
            r.Id = Atributo(inf, QStringLiteral("Id"));
            LerAmbiente(inf, r.tpAmb);
            r.verAplic = Texto(inf, QStringLiteral("verAplic"));
            r.cOrgao = Inteiro(inf, QStringLiteral("cOrgao"));
            r.cStat = Inteiro(inf, QStringLiteral("cStat"));
            r.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
            r.chNFe = Texto(inf, QStringLiteral("chNFe"));
            bool ok = false;
            r.tpEvento = StrToTpEventoNFe(ok, Texto(inf, QStringLiteral("tpEvento")));
            r.xEvento = Texto(inf, QStringLiteral("xEvento"));
            r.nSeqEvento = Inteiro(inf, QStringLiteral("nSeqEvento"));
            r.CNPJDest = Texto(inf, QStringLiteral("CNPJDest"));
            if (r.CNPJDest.isEmpty())
                r.CNPJDest = Texto(inf, QStringLiteral("CPFDest"));
            r.emailDest = Texto(inf, QStringLiteral("emailDest"));
            r.cOrgaoAutor = Inteiro(inf, QStringLiteral("cOrgaoAutor"));
            const QDateTime dh = DataHora(inf, QStringLiteral("dhRegEvento"));
            r.dhRegEvento = dh.isValid() ? platform::base::DateTimeToTDateTime(dh) : 0;
            r.nProt = Texto(inf, QStringLiteral("nProt"));
            for (const TFxXmlNode* p : inf->Childrens().FindAllAnyNs(QStringLiteral("chNFePend")))
                r.chNFePend.New().ChavePend = p->Content();
        }
    });
}

}  // namespace dfe::nfe
