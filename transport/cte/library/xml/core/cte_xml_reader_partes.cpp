// The CT-e reader's identification, complement and party groups.

#include <type_traits>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_base.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/shared/xml/core/leitura_transporte.h"

namespace transport::cte {

namespace {
using T = dfe::TFxTipoCampo;
}  // namespace

// Reads the fields in groups, with the converted codes between the tables, then hands the nested
// groups to their own methods. Those that receive no instead of a child look for their groups
// under ide themselves.
void TCTeXmlReader::Ler_ide(const No* no) {
    if (!no)
        return;
    TIde& ide = cte_->ide();
    // The tag is what must match the XML and may differ from the member: modelo is fed by "mod",
    // and refCTe in the next table by "refCTE".
    static constexpr Campo<TIde> kNumero[] = {{&TIde::cUF, "cUF"},
                                              {&TIde::cCT, "cCT"},
                                              {&TIde::CFOP, "CFOP", T::tcNumStr},
                                              {&TIde::natOp, "natOp"},
                                              {&TIde::modelo, "mod", T::tcNumStr},
                                              {&TIde::serie, "serie", T::tcNumStr},
                                              {&TIde::nCT, "nCT"},
                                              {&TIde::dhEmi, "dhEmi", T::tcDatHor}};
    static constexpr Campo<TIde> kEnvio[] = {{&TIde::refCTe, "refCTE"},
                                             {&TIde::cMunEnv, "cMunEnv"},
                                             {&TIde::xMunEnv, "xMunEnv"},
                                             {&TIde::UFEnv, "UFEnv"}};
    static constexpr Campo<TIde> kPercurso[] = {
        {&TIde::cMunIni, "cMunIni"}, {&TIde::xMunIni, "xMunIni"}, {&TIde::UFIni, "UFIni"},
        {&TIde::cMunFim, "cMunFim"}, {&TIde::xMunFim, "xMunFim"}, {&TIde::UFFim, "UFFim"}};
    static constexpr Campo<TIde> kRetira[] = {{&TIde::xDetRetira, "xDetRetira"},
                                              {&TIde::dhCont, "dhCont", T::tcDatHor},
                                              {&TIde::xJust, "xJust"}};
    static constexpr Campo<TIde> kViagem[] = {{&TIde::dhSaidaOrig, "dhSaidaOrig", T::tcDatHor},
                                              {&TIde::dhChegadaDest, "dhChegadaDest", T::tcDatHor}};
    LerCampos(no, ide, kNumero);
    ide.tpImp = dfe::StrToTipoImpressao(Str(no, "tpImp"));
    ide.tpEmis = dfe::StrToTipoEmissao(Str(no, "tpEmis"));
    ide.cDV = Int(no, "cDV");
    ide.tpAmb = dfe::StrToTipoAmbiente(Str(no, "tpAmb"));
    ide.tpCTe = CodigoOuPrimeiro(StrToTipoCTe, Str(no, "tpCTe"));
    const QString procEmi = Str(no, "procEmi");
    // An empty text skips the conversion and keeps the value ide already had. retira and indIEToma
    // are guarded the same way below.
    if (!procEmi.isEmpty())
        ide.procEmi = dfe::StrToProcessoEmissao(procEmi);
    ide.verProc = Str(no, "verProc");
    // Only the exact text "1" gives tiSim. An absent tag, an empty one or "0" all give tiNao, so
    // this field is set on every read.
    ide.indGlobalizado =
        Str(no, "indGlobalizado") == QLatin1String("1") ? TIndicador::tiSim : TIndicador::tiNao;
    LerCampos(no, ide, kEnvio);
    ide.modal = dfe::StrToModal(Str(no, "modal"));
    ide.tpServ = CodigoOuPrimeiro(StrToTipoServico, Str(no, "tpServ"));
    LerCampos(no, ide, kPercurso);
    const QString retira = Str(no, "retira");
    if (!retira.isEmpty())
        ide.retira = CodigoOuPrimeiro(StrToRetira, retira);
    LerCampos(no, ide, kRetira);
    const QString indIEToma = Str(no, "indIEToma");
    if (!indIEToma.isEmpty())
        ide.indIEToma = dfe::StrToindIEDest(indIEToma);
    LerCampos(no, ide, kViagem);
    ide.tpPagAnt = dfe::StrTotpPagAnt(StrExato(no, "tpPagAnt"));
    Ler_gCompraGovReduzido(FilhoExato(no, "gCompraGov"), ide.gCompraGov());
    Ler_gPagAntecipado(FilhoExato(no, "gPagAntecipado"));
    Ler_infPercurso(no);
    // The order matters: Ler_toma4 also writes toma03().Toma, so when both groups are present the
    // value from the second call is the one that stays.
    Ler_toma3(no);
    Ler_toma4(no);
    Ler_gMultaJuros(FilhoExato(no, "gMultaJuros"));
}

// The list is emptied when the group is read. The CT-e and CT-e OS layouts name each key
// chCTePagAnt, the simplified CT-e chDFePagAnt as the core's reader takes it: both are kept.
void TCTeXmlReader::Ler_gPagAntecipado(const No* no) {
    if (!no)
        return;
    dfe::TgPagAntecipado& g = cte_->ide().gPagAntecipado();
    // Must come before Ler_gPagAntecipadoIde, which fills the same group: clearing later would
    // drop the keys it read. The loop below then appends its own.
    g.refNFe.Clear();
    Ler_gPagAntecipadoIde(no, g);
    // The key is the content of the repeated node itself, so it is read with ObterConteudo rather
    // than looked up as a child.
    for (const No* r : no->Childrens().FindAll(QStringLiteral("chCTePagAnt")))
        g.refNFe.New().refDFEChave = ObterConteudo(r, dfe::TFxTipoCampo::tcStr).toString();
}

void TCTeXmlReader::Ler_infPercurso(const No* ide) {
    TinfPercursoCollection& lista = cte_->ide().infPercurso();
    // Emptied even when the route has no nodes, so the states of an earlier document do not
    // survive.
    lista.Clear();
    for (const No* p : Filhos(ide, "infPercurso"))
        lista.New().UFPer = Str(p, "UFPer");
}

void TCTeXmlReader::Ler_toma3(const No* ide) {
    // Three tags are tried in turn and the first one found wins. In the last case the group and
    // the code inside it share a name, so the value sits at toma/toma. With none of them, the
    // taker is left unchanged.
    const No* g = Filho(ide, "toma03");
    if (!g)
        g = Filho(ide, "toma3");
    if (!g)
        g = Filho(ide, "toma");
    if (g)
        cte_->ide().toma03().Toma = CodigoOuPrimeiro(StrToTomador, Str(g, "toma"));
}

void TCTeXmlReader::Ler_toma4(const No* ide) {
    // The group is known by either of two tags, toma4 being tried first. Without both, neither
    // toma4 nor toma03 is changed.
    const No* g = Filho(ide, "toma4");
    if (!g)
        g = Filho(ide, "tomaTerceiro");
    if (!g)
        return;
    TToma4& t = cte_->ide().toma4();
    t.toma = CodigoOuPrimeiro(StrToTomador, Str(g, "toma"));
    // The code is copied so that toma03().Toma tells who the taker is whichever of the groups
    // carried it.
    cte_->ide().toma03().Toma = t.toma;
    // The taker's identifier, name and contacts lie directly in g beside the code, so the group
    // node itself is passed as the person.
    Ler_Pessoa(g, t, t.enderToma(), "enderToma");
}

void TCTeXmlReader::Ler_gMultaJuros(const No* no) {
    if (no)
        cte_->ide().gMultaJuros().chCTeRef = StrExato(no, "chCTeRef");
}

void TCTeXmlReader::Ler_compl(const No* no) {
    if (!no)
        return;
    TCompl& c = cte_->Compl();
    static constexpr Campo<TCompl> kCampos[] = {
        {&TCompl::xCaracAd, "xCaracAd"}, {&TCompl::xCaracSer, "xCaracSer"},
        {&TCompl::xEmi, "xEmi"},         {&TCompl::origCalc, "origCalc"},
        {&TCompl::destCalc, "destCalc"}, {&TCompl::xObs, "xObs"}};
    LerCampos(no, c, kCampos);
    Ler_fluxo(Filho(no, "fluxo"));
    Ler_Entrega(Filho(no, "Entrega"));
    // Both kinds of observation share one reader. The list passed in decides where the item goes,
    // so the two loops must keep tag and list paired.
    for (const No* o : Filhos(no, "ObsCont"))
        Ler_Obs(o, c.ObsCont());
    for (const No* o : Filhos(no, "ObsFisco"))
        Ler_Obs(o, c.ObsFisco());
}

void TCTeXmlReader::Ler_fluxo(const No* no) {
    if (!no)
        return;
    TFluxo& f = cte_->Compl().fluxo();
    static constexpr Campo<TFluxo> kCampos[] = {
        {&TFluxo::xOrig, "xOrig"}, {&TFluxo::xDest, "xDest"}, {&TFluxo::xRota, "xRota"}};
    LerCampos(no, f, kCampos);
    for (const No* p : Filhos(no, "pass"))
        f.pass().New().xPass = Str(p, "xPass");
}

void TCTeXmlReader::Ler_Entrega(const No* no) {
    if (!no)
        return;
    using D = TTipoDataPeriodo;
    using H = TTipoHorarioIntervalo;
    TEntrega& e = cte_->Compl().Entrega();
    // Reset first, so that a delivery group with no date or time choice ends as not informed
    // instead of keeping the kind from an earlier read.
    e.TipoData = D::tdNaoInformado;
    e.TipoHora = H::thNaoInformado;
    // A choice present sets the kind of date (or time) and reads its period's (or interval's)
    // code, then its dates (or times).
    const auto escolha = [&](const char* tag, auto& tipo, auto valor, auto& codigo,
                             const char* tagCodigo, auto conversao) -> const No* {
        const No* g = Filho(no, tag);
        if (g) {
            tipo = valor;
            codigo = CodigoOuPrimeiro(conversao, Str(g, tagCodigo));
        }
        // The node is returned even when null, so a caller can test it and read the remaining
        // dates or times in the same if.
        return g;
    };
    // Binds the date side of escolha: the kind goes to TipoData and the code to the group's tpPer.
    // horario does the same for TipoHora and tpHor. The group is auto because its type differs
    // from call to call.
    const auto periodo = [&](const char* tag, D tipo, auto& grupo) {
        return escolha(tag, e.TipoData, tipo, grupo.tpPer, "tpPer", StrToTipoDataPeriodo);
    };
    const auto horario = [&](const char* tag, H tipo, auto& grupo) {
        return escolha(tag, e.TipoHora, tipo, grupo.tpHor, "tpHor", StrToTipoHorarioIntervalo);
    };
    static constexpr Campo<TNoPeriodo> kPeriodo[] = {{&TNoPeriodo::dIni, "dIni", T::tcDat},
                                                     {&TNoPeriodo::dFim, "dFim", T::tcDat}};
    static constexpr Campo<TNoInter> kIntervalo[] = {{&TNoInter::hIni, "hIni", T::tcHor},
                                                     {&TNoInter::hFim, "hFim", T::tcHor}};
    // semData has no dates to read, so the returned node is ignored. For comData, TipoData goes
    // from tdNaoInformado to tdNaData, then tpPer and dProg are stored. The checks do not exclude
    // one another: with both comData and noPeriodo present, both are read and TipoData ends as
    // tdNoPeriodo.
    periodo("semData", D::tdSemData, e.semData());
    if (const No* g = periodo("comData", D::tdNaData, e.comData()))
        e.comData().dProg = Data(g, "dProg");
    if (const No* g = periodo("noPeriodo", D::tdNoPeriodo, e.noPeriodo()))
        LerCampos(g, e.noPeriodo(), kPeriodo);
    horario("semHora", H::thSemHorario, e.semHora());
    if (const No* g = horario("comHora", H::thNoHorario, e.comHora()))
        e.comHora().hProg = Hora(g, "hProg");
    if (const No* g = horario("noInter", H::thNoIntervalo, e.noInter()))
        LerCampos(g, e.noInter(), kIntervalo);
}

// Needs a non-null node, since it is dereferenced without a test; Ler_compl passes only nodes it
// is iterating over. The field name is an attribute of the node, whereas the text is a child
// element.
void TCTeXmlReader::Ler_Obs(const No* no, TObsContCollection& lista) {
    TObsContCollectionItem& item = lista.New();
    item.xCampo = dfe::ObterConteudoAtributo(no->Attributes().Item(QStringLiteral("xCampo")));
    item.xTexto = Str(no, "xTexto");
}

void TCTeXmlReader::Ler_Endereco(const No* no, TEndereco& e) {
    if (!no)
        return;
    // The shared reader fills the common address fields, and the country, which it is not relied
    // on for, is added here. Ler_EnderecoEmit adds the phone in the same way.
    transport::LerEnderecoTransporte(no, e, Ler());
    e.cPais = Int(no, "cPais");
    e.xPais = Str(no, "xPais");
}

void TCTeXmlReader::Ler_EnderecoEmit(const No* no, TEnderEmit& e) {
    if (no) {
        transport::LerEnderecoTransporte(no, e, Ler());
        e.fone = Str(no, "fone");
    }
}

void TCTeXmlReader::Ler_emit(const No* no) {
    if (!no)
        return;
    TEmit& e = cte_->Emit();
    e.CNPJ = Parte(no);
    static constexpr Campo<TEmit> kCampos[] = {{&TEmit::IE, "IE"},
                                               {&TEmit::IEST, "IEST"},
                                               {&TEmit::xNome, "xNome"},
                                               {&TEmit::xFant, "xFant"}};
    LerCampos(no, e, kCampos);
    e.CRT = CodigoOuPrimeiro(StrToCRTCTe, Str(no, "CRT"));
    e.ISUFEmit = StrExato(no, "ISUFEmit");
    Ler_EnderecoEmit(Filho(no, "enderEmit"), e.enderEmit());
    e.tpRegimeIBSCBS = dfe::StrTotpRegimeIBSCBS(StrExato(no, "tpRegimeIBSCBS"));
}

// One body serves every party type, and the differences are settled at compile time. The address
// and its tag are parameters because each party names them differently, such as enderReme and
// enderDest. Ler_toma4 can call it above this point since the class declares it, but a call from
// another source file would need this definition visible or an explicit instantiation.
template <class Pessoa>
void TCTeXmlReader::Ler_Pessoa(const No* no, Pessoa& p, TEndereco& endereco,
                               const char* tagEndereco) {
    if (!no)
        return;
    p.CNPJCPF = Parte(no);
    p.IE = Str(no, "IE");
    p.xNome = Str(no, "xNome");
    // A type without an xFant member drops this assignment at compile time, so adding that member
    // to a party is enough for it to be read.
    if constexpr (requires { p.xFant; })
        p.xFant = Str(no, "xFant");
    p.fone = Str(no, "fone");
    // is_same_v demands exactly TDest: a type derived from it would not have its ISUF read.
    if constexpr (std::is_same_v<Pessoa, TDest>)
        p.ISUF = Str(no, "ISUF");
    p.email = Str(no, "email");
    Ler_Endereco(Filho(no, tagEndereco), endereco);
}

// The sender, dispatcher, receiver and recipient differ only in their fields and address tag;
// the GTV-e has only the first and the last.
void TCTeXmlReader::Ler_rem(const No* inf) {
    Ler_Pessoa(Filho(inf, "rem"), cte_->rem(), cte_->rem().enderReme(), "enderReme");
}

void TCTeXmlReader::Ler_dest(const No* inf) {
    Ler_Pessoa(Filho(inf, "dest"), cte_->dest(), cte_->dest().enderDest(), "enderDest");
}

void TCTeXmlReader::Ler_Partes(const No* inf) {
    // The sender and recipient have methods of their own so that they can be read without the two
    // parties in between.
    Ler_rem(inf);
    Ler_Pessoa(Filho(inf, "exped"), cte_->exped(), cte_->exped().enderExped(), "enderExped");
    Ler_Pessoa(Filho(inf, "receb"), cte_->receb(), cte_->receb().enderReceb(), "enderReceb");
    Ler_dest(inf);
}

void TCTeXmlReader::Ler_toma(const No* no) {
    if (!no)
        return;
    TToma& t = cte_->toma();
    Ler_Pessoa(no, t, t.enderToma(), "enderToma");
    const QString toma = Str(no, "toma");
    // The role is optional here: an empty text keeps the current Toma, and the person's data read
    // above is stored either way.
    if (!toma.isEmpty())
        t.Toma = CodigoOuPrimeiro(StrToTomador, toma);
    const QString indIEToma = Str(no, "indIEToma");
    if (!indIEToma.isEmpty())
        t.indIEToma = dfe::StrToindIEDest(indIEToma);
}

void TCTeXmlReader::Ler_autXML(const No* inf) {
    TautXMLCollection& lista = cte_->autXML();
    lista.Clear();
    // Each node adds one item whose single CNPJCPF field takes what Parte reads from it. The list
    // is emptied first, so a document without autXML ends with none.
    for (const No* a : Filhos(inf, "autXML"))
        lista.New().CNPJCPF = Parte(a);
}

void TCTeXmlReader::Ler_infRespTec(const No* no) {
    if (!no)
        return;
    // The shared routine gets two lookups, one for text and one for integers, and so needs neither
    // the node nor this reader. They capture by reference, so they are valid only during this call
    // and must not be stored.
    LerRespTecTransporte(
        cte_->infRespTec(), [&](const char* tag) { return Str(no, tag); },
        [&](const char* tag) { return Int(no, tag); });
}

}  // namespace transport::cte
