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
// Loads the text of a manifest and fills the caller's TMDFe from it. LerXml drives everything: the
// shared loader takes its limits and messages from kLeitura, an outer protocol envelope is
// unwrapped, and each group goes to its own Ler_ method. Order matters, because the version is
// read before Ler_ide and the modal before Ler_infModal. Values are found by tag name, one at a
// time or through tables that tie a member to a tag. An absent group usually leaves its part of
// the model as it was, and repeated groups are normally cleared before refilling, so a second read
// does not add duplicates.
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

// Keeps the pointer as given and reads into that object. A null is not rejected here; LerXml tells
// the loader whether there is a target.
TMDFeXmlReader::TMDFeXmlReader(TMDFe* mdfe) : mdfe_(mdfe) {}

// ---- values ----

const TFxXmlNode* TMDFeXmlReader::Filho(const TFxXmlNode* no, const char* nome) {
    // Null in, null out, so lookups can be chained through groups that may be missing without a
    // test at each step.
    return no ? no->Childrens().Find(QString::fromLatin1(nome)) : nullptr;
}

QString TMDFeXmlReader::Texto(const TFxXmlNode* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcStr).toString();
}

int TMDFeXmlReader::Inteiro(const TFxXmlNode* no, const char* tag) const {
    // A value that cannot be turned into an integer comes out as 0.
    return ObterConteudo(Filho(no, tag), T::tcInt).toInt();
}

Currency TMDFeXmlReader::Valor(const TFxXmlNode* no, const char* tag, T tipo) const {
    // The amount travels as a double and is rounded with ties to even when it becomes Currency.
    // tipo tells ObterConteudo how to take the text.
    return Currency::FromDoubleBankers(ObterConteudo(Filho(no, tag), tipo).toDouble());
}

// Works on the node's raw text instead of ObterConteudo. A missing tag, a blank one and a zero
// date all give 0, the value the writer treats as unset.
TDateTime TMDFeXmlReader::Data(const TFxXmlNode* no, const char* tag, T tipo) const {
    const TFxXmlNode* filho = Filho(no, tag);
    const QString texto = filho ? filho->Content().trimmed() : QString();
    if (texto.isEmpty())
        return 0;
    const QDateTime valor = platform::fxutil::ConverterDataHora(texto);
    if (platform::fxutil::EhDataHoraZero(valor))
        return 0;
    // For tcDat any time in the text is dropped, leaving midnight of that day.
    if (tipo == T::tcDat)
        return platform::base::DateToTDateTime(valor.date());
    // The time is rebuilt from hours, minutes and seconds, so fractions are cut: 06:30:15.250
    // becomes 06:30:15. The result has no room for an offset, so only the date and clock time
    // remain.
    return platform::base::DateTimeToTDateTime(
        valor.date(), QTime(valor.time().hour(), valor.time().minute(), valor.time().second()));
}

// The overload chosen by the type of the member decides the conversion. For text the type in the
// table row has no effect.
void TMDFeXmlReader::LerValor(const TFxXmlNode* no, const char* tag, Tipo, QString& valor) const {
    valor = Texto(no, tag);
}

// tcNumStr: the text must be a whole number (the empty one is not).
void TMDFeXmlReader::LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo, int& valor) const {
    // A row without a type does not equal tcNumStr and takes the ordinary Inteiro path.
    valor = tipo == T::tcNumStr ? InteiroExigido(Texto(no, tag)) : Inteiro(no, tag);
}

void TMDFeXmlReader::LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo,
                              Currency& valor) const {
    // Currency rows without a type are read as tcDe2. Fields with three decimals, such as the
    // wagon weights, must therefore name tcDe3.
    valor = Valor(no, tag, tipo.value_or(T::tcDe2));
}

void TMDFeXmlReader::LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo,
                              double& valor) const {
    // Dates and plain decimals share this overload, since a TDateTime is handled as a double, and
    // only the type tells them apart. A table row for such a member must always name its type, as
    // dVoo, dVenc and dhTrem do.
    if (*tipo == T::tcDat || *tipo == T::tcDatHor)
        valor = Data(no, tag, *tipo);
    else
        valor = ObterConteudo(Filho(no, tag), *tipo).toDouble();
}

// ---- the document ----

bool TMDFeXmlReader::LerXml() {
    // raiz is used at once without a null test, so this relies on the loader giving back a root
    // whenever it returns.
    const TFxXmlNode* raiz = transport::CarregarTextoTransporte(*this, mdfe_ != nullptr, kLeitura);

    const TFxXmlNode* documento = raiz;
    // Both spellings of the envelope are accepted. Its protocol is read first and the manifest is
    // then its MDFe child; with any other root, the root itself is taken as the manifest.
    if (raiz->Name() == QLatin1String("MDFeProc") || raiz->Name() == QLatin1String("mdfeProc")) {
        Ler_protMDFe(Filho(raiz, "protMDFe"));
        documento = Filho(raiz, "MDFe");
    }
    // An envelope without an MDFe child still counts as read, with only the protocol filled in.
    if (!documento)
        return true;

    const TFxXmlNode* inf = Filho(documento, "infMDFe");
    // Must come before the groups, because Ler_ide asks for the version to decide whether the 3.00
    // indicators apply.
    LerIdVersaoTransporte(inf, kLeitura, mdfe_->infMDFe().Id, mdfe_->infMDFe().versao);

    // Has to precede Ler_infModal, which picks the group to read from the modal stored here.
    Ler_ide(Filho(inf, "ide"));
    Ler_emit(Filho(inf, "emit"));
    Ler_infModal(Filho(inf, "infModal"));
    Ler_infDoc(Filho(inf, "infDoc"));
    // Takes infMDFe itself, not a child of it, unlike the calls around it.
    Ler_fechamento(inf);
    // The supplement and the signature sit beside infMDFe, not inside it, so both are looked up
    // under documento.
    Ler_infMDFeSupl(Filho(documento, "infMDFeSupl"));
    if (const TFxXmlNode* s = Filho(documento, "Signature"))
        dfe::LerSignature(s, mdfe_->signature());
    return true;
}

// Reads the authorisation data from infProt. Without an envelope, or without infProt in it,
// procMDFe stays as it was.
void TMDFeXmlReader::Ler_protMDFe(const TFxXmlNode* no) {
    const TFxXmlNode* inf = Filho(no, "infProt");
    if (!inf)
        return;
    dfe::TProcDFe& p = mdfe_->procMDFe();
    p.tpAmb = dfe::StrToTipoAmbiente(Texto(inf, "tpAmb"));
    // The fields are split into two tables around dhRecbto, which needs its own conversion. The
    // tag chMDFe is stored in the general member chDFe.
    static constexpr Campo<dfe::TProcDFe> kChave[] = {{&dfe::TProcDFe::verAplic, "verAplic"},
                                                      {&dfe::TProcDFe::chDFe, "chMDFe"}};
    static constexpr Campo<dfe::TProcDFe> kProtocolo[] = {{&dfe::TProcDFe::nProt, "nProt"},
                                                          {&dfe::TProcDFe::digVal, "digVal"}};
    LerCampos(inf, p, kChave);
    const TDateTime recebimento = Data(inf, "dhRecbto", T::tcDatHor);
    // A missing time becomes an invalid QDateTime. Converting the 0 directly would yield the
    // TDateTime origin, 30 December 1899, which looks like a real date.
    p.dhRecbto = recebimento == 0 ? QDateTime() : platform::base::TDateTimeToDateTime(recebimento);
    LerCampos(inf, p, kProtocolo);
    // Stored as text but passed through an integer, so a status of "0100" is kept as "100". cMsg
    // gets the same treatment.
    p.cStat = QString::number(Inteiro(inf, "cStat"));
    p.xMotivo = Texto(inf, "xMotivo");
    p.cMsg = QString::number(Inteiro(inf, "cMsg"));
    p.xMsg = Texto(inf, "xMsg");
}

// Fills the identification, including two values that steer later steps: the modal and, through
// the version check, the 3.00 indicators.
void TMDFeXmlReader::Ler_ide(const TFxXmlNode* no) {
    if (!no)
        return;
    TIde& ide = mdfe_->Ide();
    ide.cUF = Inteiro(no, "cUF");
    ide.tpAmb = dfe::StrToTipoAmbiente(Texto(no, "tpAmb"));
    ide.tpEmit = CodigoOuPrimeiro(StrToTpEmitente, Texto(no, "tpEmit"));
    ide.tpTransp = CodigoOuPrimeiro(StrToTransportador, Texto(no, "tpTransp"));
    ide.modelo = QString::number(Inteiro(no, "mod"));
    static constexpr Campo<TIde> kNumero[] = {
        {&TIde::serie, "serie"}, {&TIde::nMDF, "nMDF"}, {&TIde::cMDF, "cMDF"}, {&TIde::cDV, "cDV"}};
    static constexpr Campo<TIde> kViagem[] = {{&TIde::verProc, "verProc"},
                                              {&TIde::UFIni, "UFIni"},
                                              {&TIde::UFFim, "UFFim"},
                                              {&TIde::dhIniViagem, "dhIniViagem", T::tcDatHor}};
    // Each row is looked up by its tag, so the order of the rows need not follow the XML.
    LerCampos(no, ide, kNumero);
    // Ler_infModal switches on this value, so a wrong modal here means the modal group in the XML
    // is not read.
    ide.modal = CodigoOuPrimeiro(StrToModal, Texto(no, "modal"));
    ide.dhEmi = Data(no, "dhEmi", T::tcDatHor);
    ide.tpEmis = dfe::StrToTipoEmissao(Texto(no, "tpEmis"));
    ide.procEmi = dfe::StrToProcessoEmissao(Texto(no, "procEmi"));
    LerCampos(no, ide, kViagem);
    // In 3.00 only the exact text "1" means yes; a missing tag or any other text means no. In
    // older layouts both indicators keep the values they had.
    if (Versao() >= 3.0) {
        const auto indicador = [&](const char* tag) {
            return Texto(no, tag) == QLatin1String("1") ? TIndicador::tiSim : TIndicador::tiNao;
        };
        ide.indCanalVerde = indicador("indCanalVerde");
        ide.indCarregaPosterior = indicador("indCarregaPosterior");
    }
    using M = TinfMunCarregaCollectionItem;
    static constexpr Campo<M> kCarrega[] = {{&M::cMunCarrega, "cMunCarrega"},
                                            {&M::xMunCarrega, "xMunCarrega"}};
    // Cleared first because LerItens adds to the collection. The route states below follow the
    // same pattern.
    ide.infMunCarrega().Clear();
    LerItens(no, "infMunCarrega", ide.infMunCarrega(), kCarrega);
    ide.infPercurso().Clear();
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("infPercurso")))
        ide.infPercurso().New().UFPer = Texto(p, "UFPer");
}

// Reads the issuer and then its address. Without enderEmit the method ends early and the old
// address stays.
void TMDFeXmlReader::Ler_emit(const TFxXmlNode* no) {
    if (!no)
        return;
    Temit& e = mdfe_->Emit();
    e.CNPJCPF = CNPJCPF(no);
    static constexpr Campo<Temit> kCampos[] = {
        {&Temit::IE, "IE"}, {&Temit::xNome, "xNome"}, {&Temit::xFant, "xFant"}};
    LerCampos(no, e, kCampos);
    const TFxXmlNode* end = Filho(no, "enderEmit");
    if (!end)
        return;
    TenderEmit& a = e.enderEmit();
    // The shared routine reads the common address fields; phone and e-mail come from the same node
    // through the table below.
    transport::LerEnderecoTransporte(end, a, Ler());
    static constexpr Campo<TenderEmit> kContato[] = {{&TenderEmit::fone, "fone"},
                                                     {&TenderEmit::email, "email"}};
    LerCampos(end, a, kContato);
}

// Reads only the group that matches the modal from Ler_ide. A group of another modal in the XML is
// ignored, and the model's data for the other modals is not cleared.
void TMDFeXmlReader::Ler_infModal(const TFxXmlNode* no) {
    if (!no)
        return;
    static constexpr Campo<Taereo> kAereo[] = {
        {&Taereo::nac, "nac"},         {&Taereo::matr, "matr"},
        {&Taereo::nVoo, "nVoo"},       {&Taereo::cAerEmb, "cAerEmb"},
        {&Taereo::cAerDes, "cAerDes"}, {&Taereo::dVoo, "dVoo", T::tcDat}};
    switch (mdfe_->Ide().modal) {
        case TModalMDFe::moRodoviario:
            Ler_rodo(Filho(no, "rodo"));
            break;
        case TModalMDFe::moAereo:
            // The air group is flat, with no nested groups or lists, so a table is enough and it
            // has no method of its own.
            LerGrupo(Filho(no, "aereo"), mdfe_->aereo(), kAereo);
            break;
        case TModalMDFe::moAquaviario:
            Ler_aquav(Filho(no, "aquav"));
            break;
        case TModalMDFe::moFerroviario:
            Ler_ferrov(Filho(no, "ferrov"));
            break;
    }
}

// Accepts road data of both layouts side by side. RNTRC, CIOT and the toll voucher directly under
// rodo have their own members, separate from those in infANTT.
void TMDFeXmlReader::Ler_rodo(const TFxXmlNode* no) {
    if (!no)
        return;
    Trodo& r = mdfe_->rodo();
    r.RNTRC = Texto(no, "RNTRC");
    r.CIOT = Texto(no, "CIOT");
    Ler_infANTT(Filho(no, "infANTT"));
    Ler_veicTracao(Filho(no, "veicTracao"));
    // Both tags fill the same veicTracao. A missing one returns at once and changes nothing; if
    // both were present, veicPrincipal would be read last and replace the fields.
    Ler_veicTracao(Filho(no, "veicPrincipal"));
    r.veicReboque().Clear();
    for (const TFxXmlNode* v : no->Childrens().FindAll(QStringLiteral("veicReboque")))
        Ler_veicReboque(v, r.veicReboque().New());
    r.codAgPorto = Texto(no, "codAgPorto");
    // The toll voucher of layout 1.00, directly under rodo.
    using D = TdispCollectionItem;
    static constexpr Campo<D> kDisp[] = {
        {&D::CNPJForn, "CNPJForn"}, {&D::CNPJPg, "CNPJPg"}, {&D::nCompra, "nCompra"}};
    // The vouchers are cleared only when valePed exists, whereas the trailers and seals are
    // cleared whether or not the XML has any.
    if (const TFxXmlNode* vp = Filho(no, "valePed")) {
        r.valePed().disp().Clear();
        LerItens(vp, "disp", r.valePed().disp(), kDisp);
    }
    r.lacRodo().Clear();
    for (const TFxXmlNode* l : no->Childrens().FindAll(QStringLiteral("lacRodo")))
        r.lacRodo().New().nLacre = Texto(l, "nLacre");
}

// Reads the 3.00 block of carrier data: CIOT entries, toll vouchers, contractors and payments.
// Each list is emptied before its entries are added.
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
        a.valePed().categCombVeic =
            CodigoOuPrimeiro(StrTocategCombVeic, Texto(vp, "categCombVeic"));
        a.valePed().disp().Clear();
        for (const TFxXmlNode* d : vp->Childrens().FindAll(QStringLiteral("disp"))) {
            TdispCollectionItem& item = a.valePed().disp().New();
            item.CNPJForn = Texto(d, "CNPJForn");
            item.CNPJPg = Texto(d, "CNPJPg");
            // The payer is identified by either a CNPJ or a CPF, and CNPJPg holds whichever is
            // there. The CPF is looked up only when the CNPJ is empty.
            if (item.CNPJPg.isEmpty())
                item.CNPJPg = Texto(d, "CPFPg");
            item.nCompra = Texto(d, "nCompra");
            item.vValePed = Valor(d, "vValePed", T::tcDe2);
            item.tpValePed = CodigoOuPrimeiro(StrTotpValePed, Texto(d, "tpValePed"));
        }
    }
    static constexpr Campo<TinfContrato> kContrato[] = {
        {&TinfContrato::NroContrato, "NroContrato"},
        {&TinfContrato::vContratoGlobal, "vContratoGlobal"}};
    a.infContratante().Clear();
    for (const TFxXmlNode* c : no->Childrens().FindAll(QStringLiteral("infContratante"))) {
        TinfContratanteCollectionItem& item = a.infContratante().New();
        LerContratante(c, item);
        // The contract is optional per contractor. Its vContratoGlobal names no type and is
        // therefore read as tcDe2.
        if (const TFxXmlNode* k = Filho(c, "infContrato"))
            LerCampos(k, item.infContrato(), kContrato);
    }
    a.infPag().Clear();
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("infPag")))
        Ler_infPag(p, a.infPag().New());
}

// The name, document and foreign id a contractor and a payment's party begin with.
template <class Parte>
void TMDFeXmlReader::LerContratante(const TFxXmlNode* no, Parte& p) const {
    // A template because contractors and payments are separate types that merely share these three
    // member names.
    p.xNome = Texto(no, "xNome");
    p.CNPJCPF = CNPJCPF(no);
    p.idEstrangeiro = Texto(no, "idEstrangeiro");
}

// Expects a newly created item, as its caller passes: components and instalments are added without
// a Clear.
void TMDFeXmlReader::Ler_infPag(const TFxXmlNode* no, TinfPagCollectionItem& p) {
    LerContratante(no, p);
    for (const TFxXmlNode* c : no->Childrens().FindAll(QStringLiteral("Comp"))) {
        TCompCollectionItem& item = p.Comp().New();
        item.tpComp = CodigoOuPrimeiro(StrToComp, Texto(c, "tpComp"));
        item.vComp = Valor(c, "vComp", T::tcDe2);
        item.xComp = Texto(c, "xComp");
    }
    p.vContrato = Valor(no, "vContrato", T::tcDe2);
    p.indAltoDesemp = CodigoOuPrimeiro(StrToIndAltoDesemp, Texto(no, "indAltoDesemp"));
    p.indPag = CodigoOuPrimeiro(StrToIndPag, Texto(no, "indPag"));
    p.vAdiant = Valor(no, "vAdiant", T::tcDe2);
    const QString antecipa = Texto(no, "indAntecipaAdiant");
    // The indicator is set only when the tag has text, so a missing tag keeps the item's initial
    // value instead of being parsed as a code.
    if (!antecipa.isEmpty())
        p.indAntecipaAdiant = dfe::StrToIndicador(antecipa);
    using K = TInfPrazoCollectionItem;
    // dVenc needs tcDat because it is a date held in a double; vParcela can rely on the tcDe2
    // default.
    static constexpr Campo<K> kPrazo[] = {
        {&K::nParcela, "nParcela"}, {&K::dVenc, "dVenc", T::tcDat}, {&K::vParcela, "vParcela"}};
    LerItens(no, "infPrazo", p.infPrazo(), kPrazo);
    p.tpAntecip = CodigoOuPrimeiro(StrTotpAntecip, Texto(no, "tpAntecip"));
    static constexpr Campo<TinfBanc> kBanco[] = {{&TinfBanc::codBanco, "codBanco"},
                                                 {&TinfBanc::codAgencia, "codAgencia"},
                                                 {&TinfBanc::CNPJIPEF, "CNPJIPEF"},
                                                 {&TinfBanc::PIX, "PIX"}};
    if (const TFxXmlNode* b = Filho(no, "infBanc"))
        LerCampos(b, p.infBanc(), kBanco);
}

// The vehicle's fields up to its owner, alike in the tractor and the trailers.
void TMDFeXmlReader::Ler_Veiculo(const TFxXmlNode* no, TveiculoMDFe& v) {
    using V = TveiculoMDFe;
    static constexpr Campo<V> kCampos[] = {{&V::cInt, "cInt"},       {&V::placa, "placa"},
                                           {&V::RENAVAM, "RENAVAM"}, {&V::tara, "tara"},
                                           {&V::capKG, "capKG"},     {&V::capM3, "capM3"}};
    LerCampos(no, v, kCampos);
    // The owner is an optional group inside the vehicle; without prop the vehicle's owner data is
    // not touched.
    if (const TFxXmlNode* p = Filho(no, "prop"))
        transport::LerProprietarioTransporte(p, v.prop(), Ler());
}

// The null test matters because Ler_rodo calls this for two alternative tags without checking that
// either exists.
void TMDFeXmlReader::Ler_veicTracao(const TFxXmlNode* no) {
    if (!no)
        return;
    TveicTracao& v = mdfe_->rodo().veicTracao();
    Ler_Veiculo(no, v);
    using C = TcondutorCollectionItem;
    static constexpr Campo<C> kCondutor[] = {{&C::xNome, "xNome"}, {&C::CPF, "CPF"}};
    // Cleared on each call that has a node, so drivers from an earlier read, or from the other
    // tag, do not pile up.
    v.condutor().Clear();
    LerItens(no, "condutor", v.condutor(), kCondutor);
    v.tpRod = dfe::StrToTipoRodado(Texto(no, "tpRod"));
    v.tpCar = dfe::StrToTipoCarroceria(Texto(no, "tpCar"));
    v.UF = Texto(no, "UF");
}

// Needs no null test: it is called once for each trailer node found, with the new item to fill.
void TMDFeXmlReader::Ler_veicReboque(const TFxXmlNode* no, TveicReboqueCollectionItem& r) {
    Ler_Veiculo(no, r);
    r.tpCar = dfe::StrToTipoCarroceria(Texto(no, "tpCar"));
    r.UF = Texto(no, "UF");
}

// Has no version test. The tags of both layouts are looked up, so a 1.00 document gives CNPJAgeNav
// and a 3.00 one gives irin.
void TMDFeXmlReader::Ler_aquav(const TFxXmlNode* no) {
    if (!no)
        return;
    Taquav& a = mdfe_->aquav();
    static constexpr Campo<Taquav> kCampos[] = {
        {&Taquav::CNPJAgeNav, "CNPJAgeNav"}, {&Taquav::irin, "irin"},
        {&Taquav::tpEmb, "tpEmb"},           {&Taquav::cEmbar, "cEmbar"},
        {&Taquav::xEmbar, "xEmbar"},         {&Taquav::nViagem, "nViag"},
        {&Taquav::cPrtEmb, "cPrtEmb"},       {&Taquav::cPrtDest, "cPrtDest"},
        {&Taquav::prtTrans, "prtTrans"}};
    LerCampos(no, a, kCampos);
    const QString nav = Texto(no, "tpNav");
    // Without the tag the navigation type keeps its value, so an absent tpNav is not parsed as a
    // code.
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
    // xBalsa is absent from 1.00 documents, where an item carries only cEmbComb.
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

// The counterpart of Gerar_ferrov: the train's fields first, then the wagons.
void TMDFeXmlReader::Ler_ferrov(const TFxXmlNode* no) {
    if (!no)
        return;
    Tferrov& f = mdfe_->ferrov();
    static constexpr Campo<Tferrov> kTrem[] = {{&Tferrov::xPref, "xPref"},
                                               {&Tferrov::dhTrem, "dhTrem", T::tcDatHor},
                                               {&Tferrov::xOri, "xOri"},
                                               {&Tferrov::xDest, "xDest"},
                                               {&Tferrov::qVag, "qVag"}};
    using V = TvagCollectionItem;
    // The weights and TU name tcDe3 to keep three decimals, as in 60.000; without a type they
    // would be read as tcDe2.
    static constexpr Campo<V> kVag[] = {{&V::pesoBC, "pesoBC", T::tcDe3},
                                        {&V::pesoR, "pesoR", T::tcDe3},
                                        {&V::tpVag, "tpVag"},
                                        {&V::serie, "serie"},
                                        {&V::nVag, "nVag"},
                                        {&V::nSeq, "nSeq"},
                                        {&V::TU, "TU", T::tcDe3}};
    // The XML nests these fields in trem while the model keeps them directly in Tferrov, so the
    // node passed is the child and the target is f itself.
    if (const TFxXmlNode* t = Filho(no, "trem"))
        LerCampos(t, f, kTrem);
    // Runs even when the group has no wagons, so an earlier list does not survive a new read.
    f.vag().Clear();
    LerItens(no, "vag", f.vag(), kVag);
}

}  // namespace transport::mdfe
