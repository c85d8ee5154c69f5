#include "transport/cte/library/events/core/cons_sit_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/events/core/evento_transporte.h"

namespace transport::cte {

using dfe::TFxXmlNode;
using namespace dfe::mensagens;

namespace {

QString Txt(const TFxXmlNode* no, const char* nome) {
    return Texto(no, QString::fromLatin1(nome));
}

int Int(const TFxXmlNode* no, const char* nome) {
    return Inteiro(no, QString::fromLatin1(nome));
}

const TFxXmlNode* Sub(const TFxXmlNode* no, const char* nome) {
    return Filho(no, QString::fromLatin1(nome));
}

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

QString TConsSitCTe::ObterNomeArquivo() const {
    // The key becomes a file name: letters and digits only.
    return eventos::LetrasEDigitos(dfe::util::ExtrairChaveDoId(chCTe)) +
           QStringLiteral("-ped-sit.xml");
}

TRetConsSitCTe::TRetConsSitCTe(const QString& versao)
    : protCTe(versao,
              QStringLiteral("xmlns=\"") + QString::fromLatin1(kCTeNamespace) + QLatin1Char('"'),
              QStringLiteral("cteProc"), QStringLiteral("CTe")) {}

bool TRetConsSitCTe::LerXml() {
    bool temRaiz = false;
    const bool ok = LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        temRaiz = true;
        versao = Atributo(&raiz, QStringLiteral("versao"));
        verAplic = Txt(&raiz, "verAplic");
        tpAmb = eventos::AmbienteDe(&raiz);
        cUF = Int(&raiz, "cUF");
        nRec = Txt(&raiz, "nRec");
        cStat = Int(&raiz, "cStat");
        xMotivo = Txt(&raiz, "xMotivo");
        dhRecbto = DataHora(&raiz, QStringLiteral("dhRecbto"));
        chCTe = Txt(&raiz, "chCTe");

        if (Um(cStat, {100, 101, 104, 150, 151, 155}))
            if (const TFxXmlNode* prot = Sub(&raiz, "protCTe")) {
                XMLprotCTe = prot->OuterXml();
                if (const TFxXmlNode* inf = Sub(prot, "infProt")) {
                    protCTe.tpAmb = eventos::AmbienteDe(inf);
                    protCTe.verAplic = Txt(inf, "verAplic");
                    protCTe.chDFe = Txt(inf, "chCTe");
                    protCTe.dhRecbto = DataHora(inf, QStringLiteral("dhRecbto"));
                    protCTe.nProt = Txt(inf, "nProt");
                    protCTe.digVal = Txt(inf, "digVal");
                    protCTe.cStat = Txt(inf, "cStat");
                    protCTe.xMotivo = Txt(inf, "xMotivo");
                    if (const TFxXmlNode* fisco = Sub(inf, "infFisco")) {
                        protCTe.cMsg = QString::number(Int(fisco, "cMsg"));
                        protCTe.xMsg = Txt(fisco, "xMsg");
                    }
                }
            }

        retCancCTe.cStat = 0;
        if (Um(cStat, {101, 151, 155}))
            if (const TFxXmlNode* canc = Sub(&raiz, "infCanc")) {
                retCancCTe.tpAmb = eventos::AmbienteDe(canc);
                retCancCTe.verAplic = Txt(canc, "verAplic");
                retCancCTe.cStat = Int(canc, "cStat");
                retCancCTe.xMotivo = Txt(canc, "xMotivo");
                retCancCTe.cUF = Int(canc, "cUF");
                retCancCTe.chCTe = Txt(canc, "chCTe");
                retCancCTe.dhRecbto = DataHora(canc, QStringLiteral("dhRecbto"));
                retCancCTe.nProt = Txt(canc, "nProt");
            }

        procEventoCTe.Clear();
        for (const TFxXmlNode* p : raiz.Childrens().FindAllAnyNs(QStringLiteral("procEventoCTe"))) {
            TRetEventoCTe& r = procEventoCTe.New().RetEventoCTe;
            r.XmlRetorno = p->OuterXml();
            r.XML = r.XmlRetorno.toUtf8();
            r.LerXml();
        }
    });
    return ok && temRaiz;
}

}  // namespace transport::cte
