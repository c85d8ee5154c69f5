#include "transport/cte/library/events/core/ret_evento_cte.h"

#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/shared/events/core/evento_transporte.h"

namespace transport::cte {

using dfe::TFxXmlNode;
using namespace dfe::mensagens;
using E = dfe::TFxTipoEvento;
using T = dfe::TFxTipoCampo;
using eventos::DataDe;
using eventos::DataHoraDe;

namespace {

double Decimal(const TFxXmlNode* no, const char* nome, T tipo) {
    const TFxXmlNode* f = Filho(no, nome);
    return f ? dfe::ObterConteudoTag(f, tipo).toDouble() : 0;
}

E TipoDoCodigo(const QString& codigo) {
    bool ok = false;
    return StrToTpEventoCTe(ok, codigo);
}

void LerParte(const TFxXmlNode* no, TInfRemDest& p) {
    if (!no)
        return;
    p.CNPJCPF = LerCNPJouCPF(no);
    p.IE = Texto(no, "IE");
    p.UF = Texto(no, "UF");
    p.xNome = Texto(no, "xNome");
}

void LerGrupo(const TFxXmlNode* g, TDetEvento& d) {
    bool ok = false;
    d.descEvento = Texto(g, "descEvento");
    d.nProt = Texto(g, "nProt");
    d.xJust = Texto(g, "xJust");
    d.vICMS = Moeda(g, "vICMS");
    d.vICMSST = Moeda(g, "vICMSST");
    d.vTPrest = Moeda(g, "vTPrest");
    d.vCarga = Moeda(g, "vCarga");
    d.toma = StrToTomador(ok, Texto(g, "toma"));
    d.UF = Texto(g, "UF");
    d.CNPJCPF = LerCNPJouCPF(g);
    d.IE = Texto(g, "IE");
    if (Filho(g, "modal"))
        d.modal = dfe::StrToModal(Texto(g, "modal"));
    d.UFIni = Texto(g, "UFIni");
    d.UFFim = Texto(g, "UFFim");
    d.xOBS = Texto(g, "xOBS");
    if (d.xOBS.isEmpty())
        d.xOBS = Texto(g, "xObs");
    d.dhEntrega = DataHoraDe(g, "dhEntrega");
    d.nDoc = Texto(g, "nDoc");
    d.xNome = Texto(g, "xNome");
    d.latitude = Decimal(g, "latitude", T::tcDe6);
    d.longitude = Decimal(g, "longitude", T::tcDe6);
    d.hashEntrega = Texto(g, "hashEntrega");
    d.dhHashEntrega = DataHoraDe(g, "dhHashEntrega");
    d.nProtCE = Texto(g, "nProtCE");
    d.dhTentativaEntrega = DataHoraDe(g, "dhTentativaEntrega");
    d.nTentativa = Inteiro(g, "nTentativa");
    d.tpMotivo = StrTotpMotivo(ok, Texto(g, "tpMotivo"));
    d.xJustMotivo = Texto(g, "xJustMotivo");
    d.hashTentativaEntrega = Texto(g, "hashTentativaEntrega");
    d.dhHashTentativaEntrega = DataHoraDe(g, "dhHashTentativaEntrega");
    d.nProtIE = Texto(g, "nProtIE");
    for (const TFxXmlNode* c : g->Childrens().FindAll(QStringLiteral("infCorrecao"))) {
        TInfCorrecaoCollectionItem& i = d.infCorrecao.New();
        i.grupoAlterado = Texto(c, "grupoAlterado");
        i.campoAlterado = Texto(c, "campoAlterado");
        i.valorAlterado = Texto(c, "valorAlterado");
        i.nroItemAlterado = Inteiro(c, "nroItemAlterado");
    }
    for (const TFxXmlNode* v : g->Childrens().FindAll(QStringLiteral("infGTV"))) {
        TInfGTVCollectionItem& i = d.infGTV.New();
        i.nDoc = Texto(v, "nDoc");
        i.id = Texto(v, "id");
        i.serie = Texto(v, "serie");
        i.subserie = Texto(v, "subserie");
        i.dEmi = DataDe(v, "dEmi");
        i.nDV = Inteiro(v, "nDV");
        i.qCarga = Moeda(v, "qCarga");
        i.placa = Texto(v, "placa");
        i.UF = Texto(v, "UF");
        i.RNTRC = Texto(v, "RNTRC");
        for (const TFxXmlNode* e : v->Childrens().FindAll(QStringLiteral("infEspecie"))) {
            TInfEspecieCollectionItem& es = i.infEspecie.New();
            es.tpEspecie = StrToEspecie(ok, Texto(e, "tpEspecie"));
            es.vEspecie = Moeda(e, "vEspecie");
        }
        LerParte(Filho(v, "rem"), i.rem);
        LerParte(Filho(v, "dest"), i.dest);
    }
    for (const TFxXmlNode* e : g->Childrens().FindAll(QStringLiteral("infEntrega")))
        d.infEntrega.New().chNFe = Texto(e, "chNFe");
    if (const TFxXmlNode* m = Filho(g, "MDFe")) {
        d.MDFe.chMDFe = Texto(m, "chMDFe");
        d.MDFe.modal = dfe::StrToModal(Texto(m, "modal"));
        d.MDFe.dhEmi = DataHoraDe(m, "dhEmi");
        d.MDFe.nProt = Texto(m, "nProt");
        d.MDFe.dhRecbto = DataHoraDe(m, "dhRecbto");
    }
    LerParte(Filho(g, "emit"), d.Emit);
    d.cUFTransito = Inteiro(g, "cUFTransito");
    d.cUnidFiscal = Inteiro(g, "cUnidFiscal");
    d.xUnidFiscal = Texto(g, "xUnidFiscal");
    d.dhPass = DataHoraDe(g, "dhPass");
    d.CPFFunc = Texto(g, "CPFFunc");
    d.xFunc = Texto(g, "xFunc");
    d.tpTransm = Texto(g, "tpTransm");
    d.tpSentido = Texto(g, "tpSentido");
    d.placa = Texto(g, "placa");
    d.SegCodBarras = Texto(g, "SegCodBarras");
    d.chMDFe = Texto(g, "chMDFe");
    d.nProtVincPgto = Texto(g, "nProtVincPgto");
    if (const TFxXmlNode* p = Filho(g, "pgto")) {
        // The reading takes child elements; the request writes nPag and idTransacao as
        // attributes, which are read when there is no child of the name.
        d.pgto.nPag =
            Filho(p, "nPag") ? Inteiro(p, "nPag") : Atributo(p, QStringLiteral("nPag")).toInt();
        d.pgto.idTransacao = Filho(p, "idTransacao") ? Texto(p, "idTransacao")
                                                     : Atributo(p, QStringLiteral("idTransacao"));
        d.pgto.tpMeioPgto = Texto(p, "tpMeioPgto");
        d.pgto.CNPJReceb = Texto(p, "CNPJReceb");
        d.pgto.CNPJBasePSP = Texto(p, "CNPJBasePSP");
    }
    d.vBCCredPres = Decimal(g, "vBCCredPres", T::tcDe2);
    const QString cCredPres = Texto(g, "cCredPres");
    d.cCredPres = cCredPres.isEmpty() ? dfe::TcCredPres::cpNenhum : dfe::StrTocCredPres(cCredPres);
    d.SetDecPag(!Texto(g, "xDecPag").isEmpty());
    for (const auto& [nome, c] :
         {std::pair{"gIBSCredPres", &d.gIBSCredPres}, std::pair{"gCBSCredPres", &d.gCBSCredPres}}) {
        if (const TFxXmlNode* n = Filho(g, nome)) {
            c->pCredPres = Decimal(n, "pCredPres", T::tcDe4);
            c->vCredPres = Decimal(n, "vCredPres", T::tcDe2);
        }
    }
    d.nProtApropCredPres = Texto(g, "nProtApropCredPres");
    d.idEvento = Texto(g, "idEvento");
    d.vCredPresIBS = Decimal(g, "vCredPresIBS", T::tcDe2);
    d.vCredPresCBS = Decimal(g, "vCredPresCBS", T::tcDe2);
}

void LerInfEvento(const TFxXmlNode* inf, TInfEvento& ev) {
    if (!inf)
        return;
    ev.Id = Atributo(inf, QStringLiteral("Id"));
    ev.tpAmb = eventos::AmbienteDe(inf);
    ev.SetcOrgao(Inteiro(inf, "cOrgao"));
    ev.CNPJ = LerCNPJouCPF(inf);
    ev.chCTe = Texto(inf, "chCTe");
    ev.dhEvento = DataHoraDe(inf, "dhEvento");
    ev.tpEvento = TipoDoCodigo(Texto(inf, "tpEvento"));
    ev.nSeqEvento = Inteiro(inf, "nSeqEvento");
    eventos::LerDetalheEvento(
        inf, ev, [](E tipo) { return GrupoDoEvento(tipo, false); }, LerGrupo);
}

}  // namespace

bool TRetEventoCTe::LerXml() {
    const auto lerResultados = [this](const TFxXmlNode& no) {
        eventos::LerResultadosEvento(no, *this, "chCTe", &TRetInfEvento::chCTe, StrToTpEventoCTe);
    };
    const auto lerEvento = [this](const TFxXmlNode& evento) {
        if (const TFxXmlNode* sig = Filho(&evento, "Signature"))
            dfe::LerSignature(sig, signature);
        LerInfEvento(Filho(&evento, "infEvento"), InfEvento);
    };
    return eventos::LerFormaEvento(
        XmlRetorno,
        {"procEventoCTe", "eventoCTe", "retEventoCTe", "http://www.portalfiscal.inf.br/cte"},
        versao, lerEvento, lerResultados, &ErroLeitura);
}

}  // namespace transport::cte
