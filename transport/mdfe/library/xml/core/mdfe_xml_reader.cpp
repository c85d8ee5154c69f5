// The frame of the MDF-e reader: roots and protocol, the value rules, identification, issuer
// and the modal groups.

#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"

#include "transport/mdfe/library/xml/core/mdfe_tamanhos.h"
#include "transport/shared/xml/core/leitura_transporte.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/fxutil/conversao.h"

namespace transport::mdfe {

using dfe::EFxException;
using T = dfe::TFxTipoCampo;

namespace {
constexpr transport::TLeituraTransporte kLeitura = {
    .classe = "TMDFe",
    .semArquivo = "Arquivo xml da MDFe não carregado.",
    .tamanhoMaximo = TamanhoMaximoMDFe,
    .maiorTexto = kMaiorTextoMDFe,
    .grupoAssinado = "infMDFe",
    .semGrupo = "Arquivo xml incorreto.",
    .semId = "Não encontrei o atributo: Id",
    .semVersao = "Não encontrei o atributo: versao",
    .versaoAparada = true,
};
}  // namespace

TMDFeXmlReader::TMDFeXmlReader(TMDFe* mdfe) : mdfe_(mdfe) {}

// ---- values ----

const TFxXmlNode* TMDFeXmlReader::Filho(const TFxXmlNode* no, const char* nome) {
    return no ? no->Childrens().Find(QString::fromLatin1(nome)) : nullptr;
}

QString TMDFeXmlReader::Texto(const TFxXmlNode* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcStr).toString();
}

int TMDFeXmlReader::Inteiro(const TFxXmlNode* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcInt).toInt();
}

double TMDFeXmlReader::Decimal(const TFxXmlNode* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcDe6).toDouble();
}

Currency TMDFeXmlReader::Valor(const TFxXmlNode* no, const char* tag, T tipo) const {
    return Currency::FromDoubleBankers(ObterConteudo(Filho(no, tag), tipo).toDouble());
}

TDateTime TMDFeXmlReader::Data(const TFxXmlNode* no, const char* tag, T tipo) const {
    const TFxXmlNode* filho = Filho(no, tag);
    const QString texto = filho ? filho->Content().trimmed() : QString();
    if (texto.isEmpty())
        return 0;
    const QDateTime valor = platform::fxutil::ConverterDataHora(texto);
    if (platform::fxutil::EhDataHoraZero(valor))
        return 0;
    if (tipo == T::tcDat)
        return platform::base::DateToTDateTime(valor.date());
    return platform::base::DateTimeToTDateTime(
        valor.date(), QTime(valor.time().hour(), valor.time().minute(), valor.time().second()));
}

// ---- the document ----

bool TMDFeXmlReader::LerXml() {
    const TFxXmlNode* raiz = transport::CarregarTextoTransporte(*this, mdfe_ != nullptr, kLeitura);

    const TFxXmlNode* documento = raiz;
    if (raiz->Name() == QLatin1String("MDFeProc") || raiz->Name() == QLatin1String("mdfeProc")) {
        Ler_protMDFe(Filho(raiz, "protMDFe"));
        documento = Filho(raiz, "MDFe");
    }
    if (!documento)
        return true;

    const TFxXmlNode* inf = Filho(documento, "infMDFe");
    LerIdVersaoTransporte(inf, kLeitura, mdfe_->infMDFe().Id, mdfe_->infMDFe().versao);

    Ler_ide(Filho(inf, "ide"));
    Ler_emit(Filho(inf, "emit"));
    Ler_infModal(Filho(inf, "infModal"));
    Ler_infDoc(Filho(inf, "infDoc"));
    Ler_fechamento(inf);
    Ler_infMDFeSupl(Filho(documento, "infMDFeSupl"));
    if (const TFxXmlNode* s = Filho(documento, "Signature"))
        dfe::LerSignature(s, mdfe_->signature());
    return true;
}

void TMDFeXmlReader::Ler_protMDFe(const TFxXmlNode* no) {
    const TFxXmlNode* inf = Filho(no, "infProt");
    if (!inf)
        return;
    dfe::TProcDFe& p = mdfe_->procMDFe();
    p.tpAmb = dfe::StrToTipoAmbiente(Texto(inf, "tpAmb"));
    p.verAplic = Texto(inf, "verAplic");
    p.chDFe = Texto(inf, "chMDFe");
    const TDateTime recebimento = Data(inf, "dhRecbto", T::tcDatHor);
    p.dhRecbto = recebimento == 0 ? QDateTime() : platform::base::TDateTimeToDateTime(recebimento);
    p.nProt = Texto(inf, "nProt");
    p.digVal = Texto(inf, "digVal");
    p.cStat = QString::number(Inteiro(inf, "cStat"));
    p.xMotivo = Texto(inf, "xMotivo");
    p.cMsg = QString::number(Inteiro(inf, "cMsg"));
    p.xMsg = Texto(inf, "xMsg");
}

void TMDFeXmlReader::Ler_ide(const TFxXmlNode* no) {
    if (!no)
        return;
    TIde& ide = mdfe_->Ide();
    ide.cUF = Inteiro(no, "cUF");
    ide.tpAmb = dfe::StrToTipoAmbiente(Texto(no, "tpAmb"));
    ide.tpEmit = Tabela(StrToTpEmitente, Texto(no, "tpEmit"));
    ide.tpTransp = Tabela(StrToTransportador, Texto(no, "tpTransp"));
    ide.modelo = QString::number(Inteiro(no, "mod"));
    ide.serie = Inteiro(no, "serie");
    ide.nMDF = Inteiro(no, "nMDF");
    ide.cMDF = Inteiro(no, "cMDF");
    ide.cDV = Inteiro(no, "cDV");
    ide.modal = Tabela(StrToModal, Texto(no, "modal"));
    ide.dhEmi = Data(no, "dhEmi", T::tcDatHor);
    ide.tpEmis = dfe::StrToTipoEmissao(Texto(no, "tpEmis"));
    ide.procEmi = dfe::StrToProcessoEmissao(Texto(no, "procEmi"));
    ide.verProc = Texto(no, "verProc");
    ide.UFIni = Texto(no, "UFIni");
    ide.UFFim = Texto(no, "UFFim");
    ide.dhIniViagem = Data(no, "dhIniViagem", T::tcDatHor);
    if (Versao() >= 3.0) {
        const auto indicador = [&](const char* tag) {
            return Texto(no, tag) == QLatin1String("1") ? TIndicador::tiSim : TIndicador::tiNao;
        };
        ide.indCanalVerde = indicador("indCanalVerde");
        ide.indCarregaPosterior = indicador("indCarregaPosterior");
    }
    ide.infMunCarrega().Clear();
    for (const TFxXmlNode* m : no->Childrens().FindAll(QStringLiteral("infMunCarrega"))) {
        TinfMunCarregaCollectionItem& item = ide.infMunCarrega().New();
        item.cMunCarrega = Inteiro(m, "cMunCarrega");
        item.xMunCarrega = Texto(m, "xMunCarrega");
    }
    ide.infPercurso().Clear();
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("infPercurso")))
        ide.infPercurso().New().UFPer = Texto(p, "UFPer");
}

void TMDFeXmlReader::Ler_emit(const TFxXmlNode* no) {
    if (!no)
        return;
    Temit& e = mdfe_->Emit();
    e.CNPJCPF = CNPJCPF(no);
    e.IE = Texto(no, "IE");
    e.xNome = Texto(no, "xNome");
    e.xFant = Texto(no, "xFant");
    const TFxXmlNode* end = Filho(no, "enderEmit");
    if (!end)
        return;
    TenderEmit& a = e.enderEmit();
    a.xLgr = Texto(end, "xLgr");
    a.nro = Texto(end, "nro");
    a.xCpl = Texto(end, "xCpl");
    a.xBairro = Texto(end, "xBairro");
    a.cMun = Inteiro(end, "cMun");
    a.xMun = Texto(end, "xMun");
    a.CEP = Inteiro(end, "CEP");
    a.UF = Texto(end, "UF");
    a.fone = Texto(end, "fone");
    a.email = Texto(end, "email");
}

void TMDFeXmlReader::Ler_infModal(const TFxXmlNode* no) {
    if (!no)
        return;
    switch (mdfe_->Ide().modal) {
        case TModalMDFe::moRodoviario:
            Ler_rodo(Filho(no, "rodo"));
            break;
        case TModalMDFe::moAereo:
            Ler_aereo(Filho(no, "aereo"));
            break;
        case TModalMDFe::moAquaviario:
            Ler_aquav(Filho(no, "aquav"));
            break;
        case TModalMDFe::moFerroviario:
            Ler_ferrov(Filho(no, "ferrov"));
            break;
    }
}

void TMDFeXmlReader::Ler_rodo(const TFxXmlNode* no) {
    if (!no)
        return;
    Trodo& r = mdfe_->rodo();
    r.RNTRC = Texto(no, "RNTRC");
    r.CIOT = Texto(no, "CIOT");
    Ler_infANTT(Filho(no, "infANTT"));
    Ler_veicTracao(Filho(no, "veicTracao"));
    Ler_veicTracao(Filho(no, "veicPrincipal"));
    r.veicReboque().Clear();
    for (const TFxXmlNode* v : no->Childrens().FindAll(QStringLiteral("veicReboque")))
        Ler_veicReboque(v, r.veicReboque().New());
    r.codAgPorto = Texto(no, "codAgPorto");
    // The toll voucher of layout 1.00, directly under rodo.
    if (const TFxXmlNode* vp = Filho(no, "valePed")) {
        r.valePed().disp().Clear();
        for (const TFxXmlNode* d : vp->Childrens().FindAll(QStringLiteral("disp"))) {
            TdispCollectionItem& item = r.valePed().disp().New();
            item.CNPJForn = Texto(d, "CNPJForn");
            item.CNPJPg = Texto(d, "CNPJPg");
            item.nCompra = Texto(d, "nCompra");
        }
    }
    r.lacRodo().Clear();
    for (const TFxXmlNode* l : no->Childrens().FindAll(QStringLiteral("lacRodo")))
        r.lacRodo().New().nLacre = Texto(l, "nLacre");
}

void TMDFeXmlReader::Ler_infANTT(const TFxXmlNode* no) {
    if (!no)
        return;
    TinfANTT& a = mdfe_->rodo().infANTT();
    a.RNTRC = Texto(no, "RNTRC");
    a.infCIOT().Clear();
    for (const TFxXmlNode* c : no->Childrens().FindAll(QStringLiteral("infCIOT"))) {
        TinfCIOTCollectionItem& item = a.infCIOT().New();
        item.CIOT = Texto(c, "CIOT");
        item.CNPJCPF = CNPJCPF(c);
    }
    if (const TFxXmlNode* vp = Filho(no, "valePed")) {
        a.valePed().categCombVeic = Tabela(StrTocategCombVeic, Texto(vp, "categCombVeic"));
        a.valePed().disp().Clear();
        for (const TFxXmlNode* d : vp->Childrens().FindAll(QStringLiteral("disp"))) {
            TdispCollectionItem& item = a.valePed().disp().New();
            item.CNPJForn = Texto(d, "CNPJForn");
            item.CNPJPg = Texto(d, "CNPJPg");
            if (item.CNPJPg.isEmpty())
                item.CNPJPg = Texto(d, "CPFPg");
            item.nCompra = Texto(d, "nCompra");
            item.vValePed = Valor(d, "vValePed", T::tcDe2);
            item.tpValePed = Tabela(StrTotpValePed, Texto(d, "tpValePed"));
        }
    }
    a.infContratante().Clear();
    for (const TFxXmlNode* c : no->Childrens().FindAll(QStringLiteral("infContratante"))) {
        TinfContratanteCollectionItem& item = a.infContratante().New();
        item.xNome = Texto(c, "xNome");
        item.CNPJCPF = CNPJCPF(c);
        item.idEstrangeiro = Texto(c, "idEstrangeiro");
        if (const TFxXmlNode* k = Filho(c, "infContrato")) {
            item.infContrato().NroContrato = Texto(k, "NroContrato");
            item.infContrato().vContratoGlobal = Valor(k, "vContratoGlobal", T::tcDe2);
        }
    }
    a.infPag().Clear();
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("infPag")))
        Ler_infPag(p, a.infPag().New());
}

void TMDFeXmlReader::Ler_infPag(const TFxXmlNode* no, TinfPagCollectionItem& p) {
    p.xNome = Texto(no, "xNome");
    p.CNPJCPF = CNPJCPF(no);
    p.idEstrangeiro = Texto(no, "idEstrangeiro");
    for (const TFxXmlNode* c : no->Childrens().FindAll(QStringLiteral("Comp"))) {
        TCompCollectionItem& item = p.Comp().New();
        item.tpComp = Tabela(StrToComp, Texto(c, "tpComp"));
        item.vComp = Valor(c, "vComp", T::tcDe2);
        item.xComp = Texto(c, "xComp");
    }
    p.vContrato = Valor(no, "vContrato", T::tcDe2);
    p.indAltoDesemp = Tabela(StrToIndAltoDesemp, Texto(no, "indAltoDesemp"));
    p.indPag = Tabela(StrToIndPag, Texto(no, "indPag"));
    p.vAdiant = Valor(no, "vAdiant", T::tcDe2);
    const QString antecipa = Texto(no, "indAntecipaAdiant");
    if (!antecipa.isEmpty())
        p.indAntecipaAdiant = dfe::StrToIndicador(antecipa);
    for (const TFxXmlNode* k : no->Childrens().FindAll(QStringLiteral("infPrazo"))) {
        TInfPrazoCollectionItem& item = p.infPrazo().New();
        item.nParcela = Inteiro(k, "nParcela");
        item.dVenc = Data(k, "dVenc", T::tcDat);
        item.vParcela = Valor(k, "vParcela", T::tcDe2);
    }
    p.tpAntecip = Tabela(StrTotpAntecip, Texto(no, "tpAntecip"));
    if (const TFxXmlNode* b = Filho(no, "infBanc")) {
        p.infBanc().codBanco = Texto(b, "codBanco");
        p.infBanc().codAgencia = Texto(b, "codAgencia");
        p.infBanc().CNPJIPEF = Texto(b, "CNPJIPEF");
        p.infBanc().PIX = Texto(b, "PIX");
    }
}

void TMDFeXmlReader::Ler_prop(const TFxXmlNode* no, Tprop& p) {
    if (!no)
        return;
    p.CNPJCPF = CNPJCPF(no);
    p.RNTRC = Texto(no, "RNTRC");
    p.xNome = Texto(no, "xNome");
    p.IE = Texto(no, "IE");
    p.UF = Texto(no, "UF");
    p.tpProp = dfe::StrTotpProp(Texto(no, "tpProp"));
}

// The vehicle's fields up to its owner, alike in the tractor and the trailers.
void TMDFeXmlReader::Ler_Veiculo(const TFxXmlNode* no, TveiculoMDFe& v) {
    v.cInt = Texto(no, "cInt");
    v.placa = Texto(no, "placa");
    v.RENAVAM = Texto(no, "RENAVAM");
    v.tara = Inteiro(no, "tara");
    v.capKG = Inteiro(no, "capKG");
    v.capM3 = Inteiro(no, "capM3");
    Ler_prop(Filho(no, "prop"), v.prop());
}

void TMDFeXmlReader::Ler_veicTracao(const TFxXmlNode* no) {
    if (!no)
        return;
    TveicTracao& v = mdfe_->rodo().veicTracao();
    Ler_Veiculo(no, v);
    v.condutor().Clear();
    for (const TFxXmlNode* c : no->Childrens().FindAll(QStringLiteral("condutor"))) {
        TcondutorCollectionItem& item = v.condutor().New();
        item.xNome = Texto(c, "xNome");
        item.CPF = Texto(c, "CPF");
    }
    v.tpRod = dfe::StrToTipoRodado(Texto(no, "tpRod"));
    v.tpCar = dfe::StrToTipoCarroceria(Texto(no, "tpCar"));
    v.UF = Texto(no, "UF");
}

void TMDFeXmlReader::Ler_veicReboque(const TFxXmlNode* no, TveicReboqueCollectionItem& r) {
    Ler_Veiculo(no, r);
    r.tpCar = dfe::StrToTipoCarroceria(Texto(no, "tpCar"));
    r.UF = Texto(no, "UF");
}

void TMDFeXmlReader::Ler_aereo(const TFxXmlNode* no) {
    if (!no)
        return;
    Taereo& a = mdfe_->aereo();
    a.nac = Texto(no, "nac");
    a.matr = Texto(no, "matr");
    a.nVoo = Texto(no, "nVoo");
    a.cAerEmb = Texto(no, "cAerEmb");
    a.cAerDes = Texto(no, "cAerDes");
    a.dVoo = Data(no, "dVoo", T::tcDat);
}

void TMDFeXmlReader::Ler_aquav(const TFxXmlNode* no) {
    if (!no)
        return;
    Taquav& a = mdfe_->aquav();
    a.CNPJAgeNav = Texto(no, "CNPJAgeNav");
    a.irin = Texto(no, "irin");
    a.tpEmb = Texto(no, "tpEmb");
    a.cEmbar = Texto(no, "cEmbar");
    a.xEmbar = Texto(no, "xEmbar");
    a.nViagem = Texto(no, "nViag");
    a.cPrtEmb = Texto(no, "cPrtEmb");
    a.cPrtDest = Texto(no, "cPrtDest");
    a.prtTrans = Texto(no, "prtTrans");
    const QString nav = Texto(no, "tpNav");
    if (!nav.isEmpty())
        a.tpNav = dfe::StrToTipoNavegacao(nav);
    a.MMSI = Texto(no, "MMSI");
    a.infTermCarreg().Clear();
    for (const TFxXmlNode* t : no->Childrens().FindAll(QStringLiteral("infTermCarreg")))
        a.infTermCarreg().New() = {Texto(t, "cTermCarreg"), Texto(t, "xTermCarreg")};
    a.infTermDescarreg().Clear();
    for (const TFxXmlNode* t : no->Childrens().FindAll(QStringLiteral("infTermDescarreg")))
        a.infTermDescarreg().New() = {Texto(t, "cTermDescarreg"), Texto(t, "xTermDescarreg")};
    a.infEmbComb().Clear();
    for (const TFxXmlNode* e : no->Childrens().FindAll(QStringLiteral("infEmbComb")))
        a.infEmbComb().New() = {Texto(e, "cEmbComb"), Texto(e, "xBalsa")};
    a.infUnidCargaVazia().Clear();
    for (const TFxXmlNode* u : no->Childrens().FindAll(QStringLiteral("infUnidCargaVazia")))
        a.infUnidCargaVazia().New() = {Texto(u, "idUnidCargaVazia"),
                                       dfe::StrToUnidCarga(Texto(u, "tpUnidCargaVazia"))};
    a.infUnidTranspVazia().Clear();
    for (const TFxXmlNode* u : no->Childrens().FindAll(QStringLiteral("infUnidTranspVazia")))
        a.infUnidTranspVazia().New() = {Texto(u, "idUnidTranspVazia"),
                                        dfe::StrToUnidTransp(Texto(u, "tpUnidTranspVazia"))};
}

void TMDFeXmlReader::Ler_ferrov(const TFxXmlNode* no) {
    if (!no)
        return;
    Tferrov& f = mdfe_->ferrov();
    if (const TFxXmlNode* t = Filho(no, "trem")) {
        f.xPref = Texto(t, "xPref");
        f.dhTrem = Data(t, "dhTrem", T::tcDatHor);
        f.xOri = Texto(t, "xOri");
        f.xDest = Texto(t, "xDest");
        f.qVag = Inteiro(t, "qVag");
    }
    f.vag().Clear();
    for (const TFxXmlNode* v : no->Childrens().FindAll(QStringLiteral("vag"))) {
        TvagCollectionItem& item = f.vag().New();
        item.pesoBC = Valor(v, "pesoBC", T::tcDe3);
        item.pesoR = Valor(v, "pesoR", T::tcDe3);
        item.tpVag = Texto(v, "tpVag");
        item.serie = Texto(v, "serie");
        item.nVag = Inteiro(v, "nVag");
        item.nSeq = Inteiro(v, "nSeq");
        item.TU = Valor(v, "TU", T::tcDe3);
    }
}

}  // namespace transport::mdfe
