#include "transport/cte/library/events/core/ret_evento_cte.h"

#include "dfe/base/core/dfe_exception.h"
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

QString Txt(const TFxXmlNode* no, const char* nome) {
    return Texto(no, QString::fromLatin1(nome));
}

int Int(const TFxXmlNode* no, const char* nome) {
    return Inteiro(no, QString::fromLatin1(nome));
}

const TFxXmlNode* Sub(const TFxXmlNode* no, const char* nome) {
    return Filho(no, QString::fromLatin1(nome));
}

double Decimal(const TFxXmlNode* no, const char* nome, T tipo) {
    const TFxXmlNode* f = Sub(no, nome);
    return f ? dfe::ObterConteudoTag(f, tipo).toDouble() : 0;
}

Currency Moeda(const TFxXmlNode* no, const char* nome) {
    return Currency::Parse(Txt(no, nome)).value_or(Currency());
}

QString CNPJouCPF(const TFxXmlNode* no) {
    const QString cnpj = Txt(no, "CNPJ");
    return cnpj.isEmpty() ? Txt(no, "CPF") : cnpj;
}

E TipoDoCodigo(const QString& codigo) {
    bool ok = false;
    return StrToTpEventoCTe(ok, codigo);
}

const char* GrupoLido(E tipo) {
    switch (tipo) {
        case E::teCCe:
            return "evCCeCTe";
        case E::teCancelamento:
            return "evCancCTe";
        case E::teEPEC:
            return "evEPECCTe";
        case E::teMultiModal:
            return "evRegMultimodal";
        case E::teRegistroPassagem:
            return "evCTeRegPassagem";
        case E::tePrestDesacordo:
            return "evPrestDesacordo";
        case E::teGTV:
            return "evGTV";
        case E::teMDFeAutorizado2:
            return "evCTeAutorizadoMDFe";
        case E::teComprEntrega:
            return "evCECTe";
        case E::teCancComprEntrega:
            return "evCancCECTe";
        case E::teCancPrestDesacordo:
            return "evCancPrestDesacordo";
        case E::teInsucessoEntregaCTe:
            return "evIECTe";
        case E::teCancInsucessoEntregaCTe:
            return "evCancIECTe";
        case E::teRegistroPassagemMDFe:
            return "evCTeRegPassagemAutoMDFe";
        case E::teSolicApropCredPres:
            return "evApropriaCredPres";
        case E::teVinculoPgto:
            return "evVincPgto";
        case E::teCancVinculoPgto:
            return "evCancVincPgto";
        case E::teSolicEstornoApropCredPres:
            return "evEstornoApropCredPres";
        default:
            return nullptr;
    }
}

void LerParte(const TFxXmlNode* no, TInfRemDest& p) {
    if (!no)
        return;
    p.CNPJCPF = CNPJouCPF(no);
    p.IE = Txt(no, "IE");
    p.UF = Txt(no, "UF");
    p.xNome = Txt(no, "xNome");
}

void LerGrupo(const TFxXmlNode* g, TDetEvento& d) {
    bool ok = false;
    d.descEvento = Txt(g, "descEvento");
    d.nProt = Txt(g, "nProt");
    d.xJust = Txt(g, "xJust");
    d.vICMS = Moeda(g, "vICMS");
    d.vICMSST = Moeda(g, "vICMSST");
    d.vTPrest = Moeda(g, "vTPrest");
    d.vCarga = Moeda(g, "vCarga");
    d.toma = StrToTomador(ok, Txt(g, "toma"));
    d.UF = Txt(g, "UF");
    d.CNPJCPF = CNPJouCPF(g);
    d.IE = Txt(g, "IE");
    if (Sub(g, "modal"))
        d.modal = dfe::StrToModal(Txt(g, "modal"));
    d.UFIni = Txt(g, "UFIni");
    d.UFFim = Txt(g, "UFFim");
    d.xOBS = Txt(g, "xOBS");
    if (d.xOBS.isEmpty())
        d.xOBS = Txt(g, "xObs");
    d.dhEntrega = DataHoraDe(g, "dhEntrega");
    d.nDoc = Txt(g, "nDoc");
    d.xNome = Txt(g, "xNome");
    d.latitude = Decimal(g, "latitude", T::tcDe6);
    d.longitude = Decimal(g, "longitude", T::tcDe6);
    d.hashEntrega = Txt(g, "hashEntrega");
    d.dhHashEntrega = DataHoraDe(g, "dhHashEntrega");
    d.nProtCE = Txt(g, "nProtCE");
    d.dhTentativaEntrega = DataHoraDe(g, "dhTentativaEntrega");
    d.nTentativa = Int(g, "nTentativa");
    d.tpMotivo = StrTotpMotivo(ok, Txt(g, "tpMotivo"));
    d.xJustMotivo = Txt(g, "xJustMotivo");
    d.hashTentativaEntrega = Txt(g, "hashTentativaEntrega");
    d.dhHashTentativaEntrega = DataHoraDe(g, "dhHashTentativaEntrega");
    d.nProtIE = Txt(g, "nProtIE");
    for (const TFxXmlNode* c : g->Childrens().FindAll(QStringLiteral("infCorrecao"))) {
        TInfCorrecaoCollectionItem& i = d.infCorrecao.New();
        i.grupoAlterado = Txt(c, "grupoAlterado");
        i.campoAlterado = Txt(c, "campoAlterado");
        i.valorAlterado = Txt(c, "valorAlterado");
        i.nroItemAlterado = Int(c, "nroItemAlterado");
    }
    for (const TFxXmlNode* v : g->Childrens().FindAll(QStringLiteral("infGTV"))) {
        TInfGTVCollectionItem& i = d.infGTV.New();
        i.nDoc = Txt(v, "nDoc");
        i.id = Txt(v, "id");
        i.serie = Txt(v, "serie");
        i.subserie = Txt(v, "subserie");
        i.dEmi = DataDe(v, "dEmi");
        i.nDV = Int(v, "nDV");
        i.qCarga = Moeda(v, "qCarga");
        i.placa = Txt(v, "placa");
        i.UF = Txt(v, "UF");
        i.RNTRC = Txt(v, "RNTRC");
        for (const TFxXmlNode* e : v->Childrens().FindAll(QStringLiteral("infEspecie"))) {
            TInfEspecieCollectionItem& es = i.infEspecie.New();
            es.tpEspecie = StrToEspecie(ok, Txt(e, "tpEspecie"));
            es.vEspecie = Moeda(e, "vEspecie");
        }
        LerParte(Sub(v, "rem"), i.rem);
        LerParte(Sub(v, "dest"), i.dest);
    }
    for (const TFxXmlNode* e : g->Childrens().FindAll(QStringLiteral("infEntrega")))
        d.infEntrega.New().chNFe = Txt(e, "chNFe");
    if (const TFxXmlNode* m = Sub(g, "MDFe")) {
        d.MDFe.chMDFe = Txt(m, "chMDFe");
        d.MDFe.modal = dfe::StrToModal(Txt(m, "modal"));
        d.MDFe.dhEmi = DataHoraDe(m, "dhEmi");
        d.MDFe.nProt = Txt(m, "nProt");
        d.MDFe.dhRecbto = DataHoraDe(m, "dhRecbto");
    }
    LerParte(Sub(g, "emit"), d.Emit);
    d.cUFTransito = Int(g, "cUFTransito");
    d.cUnidFiscal = Int(g, "cUnidFiscal");
    d.xUnidFiscal = Txt(g, "xUnidFiscal");
    d.dhPass = DataHoraDe(g, "dhPass");
    d.CPFFunc = Txt(g, "CPFFunc");
    d.xFunc = Txt(g, "xFunc");
    d.tpTransm = Txt(g, "tpTransm");
    d.tpSentido = Txt(g, "tpSentido");
    d.placa = Txt(g, "placa");
    d.SegCodBarras = Txt(g, "SegCodBarras");
    d.chMDFe = Txt(g, "chMDFe");
    d.nProtVincPgto = Txt(g, "nProtVincPgto");
    if (const TFxXmlNode* p = Sub(g, "pgto")) {
        // The reading takes child elements; the request writes nPag and idTransacao as
        // attributes, which are read when there is no child of the name.
        d.pgto.nPag = Sub(p, "nPag") ? Int(p, "nPag") : Atributo(p, QStringLiteral("nPag")).toInt();
        d.pgto.idTransacao = Sub(p, "idTransacao") ? Txt(p, "idTransacao")
                                                   : Atributo(p, QStringLiteral("idTransacao"));
        d.pgto.tpMeioPgto = Txt(p, "tpMeioPgto");
        d.pgto.CNPJReceb = Txt(p, "CNPJReceb");
        d.pgto.CNPJBasePSP = Txt(p, "CNPJBasePSP");
    }
    d.vBCCredPres = Decimal(g, "vBCCredPres", T::tcDe2);
    const QString cCredPres = Txt(g, "cCredPres");
    d.cCredPres = cCredPres.isEmpty() ? dfe::TcCredPres::cpNenhum : dfe::StrTocCredPres(cCredPres);
    d.SetDecPag(!Txt(g, "xDecPag").isEmpty());
    for (const auto& [nome, c] :
         {std::pair{"gIBSCredPres", &d.gIBSCredPres}, std::pair{"gCBSCredPres", &d.gCBSCredPres}}) {
        if (const TFxXmlNode* n = Sub(g, nome)) {
            c->pCredPres = Decimal(n, "pCredPres", T::tcDe4);
            c->vCredPres = Decimal(n, "vCredPres", T::tcDe2);
        }
    }
    d.nProtApropCredPres = Txt(g, "nProtApropCredPres");
    d.idEvento = Txt(g, "idEvento");
    d.vCredPresIBS = Decimal(g, "vCredPresIBS", T::tcDe2);
    d.vCredPresCBS = Decimal(g, "vCredPresCBS", T::tcDe2);
}

void LerInfEvento(const TFxXmlNode* inf, TInfEvento& ev) {
    if (!inf)
        return;
    ev.Id = Atributo(inf, QStringLiteral("Id"));
    ev.tpAmb = eventos::AmbienteDe(inf);
    ev.SetcOrgao(Int(inf, "cOrgao"));
    ev.CNPJ = CNPJouCPF(inf);
    ev.chCTe = Txt(inf, "chCTe");
    ev.dhEvento = DataHoraDe(inf, "dhEvento");
    ev.tpEvento = TipoDoCodigo(Txt(inf, "tpEvento"));
    ev.nSeqEvento = Int(inf, "nSeqEvento");
    const TFxXmlNode* det = Sub(inf, "detEvento");
    if (!det)
        return;
    ev.versaoEvento = Atributo(det, QStringLiteral("versaoEvento"));
    const char* nome = GrupoLido(ev.tpEvento);
    if (const TFxXmlNode* g = nome ? Sub(det, nome) : nullptr)
        LerGrupo(g, ev.detEvento);
}

}  // namespace

bool TRetEventoCTe::LerXml() {
    const auto lerResultados = [this](const TFxXmlNode& no) {
        for (const TFxXmlNode* inf : no.Childrens().FindAllAnyNs(QStringLiteral("infEvento"))) {
            TRetInfEvento& r = retEvento.New().RetInfEvento;
            eventos::LerResultadoEvento(inf, r, "chCTe", &TRetInfEvento::chCTe, StrToTpEventoCTe);
            tpAmb = r.tpAmb;
            cStat = r.cStat;
            xMotivo = r.xMotivo;
        }
    };
    const auto lerEvento = [this](const TFxXmlNode& evento) {
        if (const TFxXmlNode* sig = Sub(&evento, "Signature"))
            dfe::LerSignature(sig, signature);
        LerInfEvento(Sub(&evento, "infEvento"), InfEvento);
    };
    return LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        const QString nome = raiz.LocalName();
        if (nome == QLatin1String("procEventoCTe")) {
            // The situation reply of the layout wraps each processed event in an element of
            // the same name: the inner one holds the event.
            const TFxXmlNode* proc = &raiz;
            if (!Sub(proc, "eventoCTe") && !Sub(proc, "evento"))
                if (const TFxXmlNode* dentro = Sub(proc, "procEventoCTe"))
                    proc = dentro;
            versao = Atributo(proc, QStringLiteral("versao"));
            const TFxXmlNode* evento = Sub(proc, "eventoCTe");
            if (!evento)
                evento = Sub(proc, "evento");
            if (!evento)
                throw dfe::EFxException(QStringLiteral("procEventoCTe sem eventoCTe"));
            lerEvento(*evento);
            if (const TFxXmlNode* ret = Sub(proc, "retEventoCTe"))
                lerResultados(*ret);
        } else if (nome == QLatin1String("retEventoCTe")) {
            lerResultados(raiz);
        } else if (nome == QLatin1String("eventoCTe") || nome == QLatin1String("evento")) {
            lerEvento(raiz);
        }
    });
}

}  // namespace transport::cte
