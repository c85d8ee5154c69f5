/*
 * Fills the in-memory CT-e from the database rows of one number and series, and refuses with
 * ERecusa when a required value is missing or out of range. The header row drives most choices,
 * while child groups such as notes, insurance and drivers are opened as tables of their own and
 * walked row by row. Parties are read through one shared registration query, so a party's fields
 * must be copied before the next one is opened. Section order matters: the ICMS choice reads the
 * issuer's regime, and the document total reads the service value and the IBS/CBS amounts.
 */
#include "transport/cte/emission/store/preenchimento_cte.h"

#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"

#include "platform/base/recusa.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QRegularExpression>

namespace transport {

using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// ---- the values of a row ----

QString Txt(const MemoryTable& t, const char* coluna) {
    return t.Value(QString::fromLatin1(coluna)).toString();
}
QString Trim(const MemoryTable& t, const char* coluna) {
    return Txt(t, coluna).trimmed();
}
// A null column reads as 0, and 0 is a meaningful code in many header columns (modal, party type,
// tax situation). Use Nulo where absent and 0 must be told apart.
int Int(const MemoryTable& t, const char* coluna) {
    return t.Value(QString::fromLatin1(coluna)).toInt();
}
bool Nulo(const MemoryTable& t, const char* coluna) {
    return t.Value(QString::fromLatin1(coluna)).isNull();
}
// A value already held as Currency passes through unchanged, avoiding a trip through double.
// Anything else is converted from double with banker's rounding, and null gives a default
// Currency.
Currency Moeda(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return v.isNull() ? Currency() : Currency::FromDoubleBankers(v.toDouble());
}
Currency Cur(const MemoryTable& t, const char* coluna) {
    return Moeda(t.Value(QString::fromLatin1(coluna)));
}
// Null gives 0, which callers can treat as "no date": the cancellation date in section 2 is stored
// only when it is above 0.
platform::base::TDateTime Data(const MemoryTable& t, const char* coluna) {
    const QVariant v = t.Value(QString::fromLatin1(coluna));
    if (v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<QDate>())
        return platform::base::DateToTDateTime(v.toDate());
    return platform::base::DateTimeToTDateTime(v.toDateTime());
}
// A text read as a number, a non-number giving Padrao (the stored codes kept as text).
int NumeroTexto(const QVariant& v, int Padrao) {
    bool ok = false;
    // The ok flag separates a stored "0" from text that is no number. Null turns into an empty
    // text, fails the conversion and so gives Padrao as well.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : Padrao;
}
// Drops every character but 0 to 9 and keeps the first nine digits, so the number fits an int
// (999999999 is below 2147483647). "01310-100" gives 1310100, the leading zero being lost in the
// number, and a text without digits gives 0.
int SomenteDigitos(const QString& texto) {
    QString d = texto;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return d.left(9).toInt();
}
double Dinheiro(const Currency& c) {
    return c.ToDouble();
}

// The registration query re-opened on a party.
class TCadastro {
public:
    // Holds one query for the life of the object; each successful Abrir replaces the party that
    // the readers below return.
    explicit TCadastro(platform::db::Connection& c) : q_(c) {}
    bool Abrir(const QVariant& codigo) {
        // A null code returns before the query is touched, so the readers would still see the
        // party opened before. Callers must not read on after false; those in this unit throw.
        if (codigo.isNull())
            return false;
        AbrirClienteEmissao(q_, codigo.toInt());
        // An empty result means the code has no registration, which callers report as an error.
        return !q_.Eof();
    }
    QString Txt(const char* coluna) const {
        return q_.FieldByName(QString::fromLatin1(coluna)).AsString();
    }
    QString Trim(const char* coluna) const { return Txt(coluna).trimmed(); }
    bool Juridica() const { return Trim("CLI_TPPESSOA") == "J"; }
    bool Produtor() const { return Trim("CLI_PRODUTORRURAL") == "S"; }
    // Needs a CEP stored as bare digits: a hyphen makes toInt fail and the result is 0. CEPDigitos
    // strips the punctuation first.
    int CEP() const { return Txt("CLI_ENDCEP").trimmed().toInt(); }
    int CEPDigitos() const { return SomenteDigitos(Txt("CLI_ENDCEP")); }

private:
    // Mutable so that the const readers can fetch fields from the query.
    mutable Query q_;
};

// The party's address; Aparar trims the texts and the city.
void Endereco(const TCadastro& p, cte::TEndereco& e, bool Aparar, bool CEPDigitos = false) {
    // Picks the trimmed or the raw reader once, so the texts below follow the same choice.
    const auto t = [&](const char* c) { return Aparar ? p.Trim(c) : p.Txt(c); };
    e.xLgr = t("CLI_ENDERECO");
    e.nro = t("CLI_ENDNUMERO");
    e.xCpl = t("CLI_ENDCOMPLEMENTO");
    e.xBairro = t("CLI_ENDBAIRRO");
    e.xMun = t("CLI_ENDCIDADE");
    e.UF = t("CLI_ENDUF");
    // The city and state are trimmed here whatever Aparar says, because they serve as a lookup key
    // and not as text to print.
    e.cMun = CodigoIBGECidade(p.Trim("CLI_ENDCIDADE"), p.Trim("CLI_ENDUF"));
    e.CEP = CEPDigitos ? p.CEPDigitos() : p.CEP();
    e.cPais = 1058;
    e.xPais = QStringLiteral("BRASIL");
}

// The IE indicator of a registration's code, or the given message when it has none.
dfe::TindIEDest Indicador(const TCadastro& p, const QString& mensagem) {
    dfe::TindIEDest v{};
    // The caller supplies the message, so the refusal can name the party whose registration has to
    // be corrected.
    if (!dfe::TryStrToindIEDest(p.Trim("CLI_INDIE"), v))
        throw ERecusa(mensagem);
    return v;
}

// Turns a stored code into an enum after checking that it lies in 0 to membros - 1. The cast
// itself checks nothing, so membros has to match the number of enumerators: with membros 5, codes
// 0 to 4 pass and 5 or -1 is refused. Codes stored from 1 are shifted by the caller before the
// call.
template <class E>
E Ordinal(int valor, int membros, const char* coluna) {
    if (valor < 0 || valor >= membros)
        throw ERecusa(QStringLiteral("Valor inválido em %1 do CT-e: %2.")
                          .arg(QString::fromLatin1(coluna))
                          .arg(valor));
    return static_cast<E>(valor);
}

// The taker's group as the registration fills it (types 1 to 4).
template <class G>
void PreencherTomador(const TCadastro& p, G& g, const QString& msgIndicador,
                      dfe::TindIEDest& indicador, bool isentoProdutor, bool aparar) {
    // Three cases: a company takes its IE, trade name and registered indicator; a rural producer
    // depends on whether an IE is registered; anyone else is a non-contributor. The indicator is
    // an in-out argument, and a producer with an IE leaves it as the caller set it, which is
    // inContribuinte in section 6.
    if (p.Juridica()) {
        g.IE = p.Txt("CLI_INSCESTRG");
        g.xFant = p.Txt("CLI_NOMEFANTASIA");
        indicador = Indicador(p, msgIndicador);
    } else if (p.Produtor()) {
        // ISENTO is only a starting value, replaced just below when an IE is registered. With a
        // blank IE, a receiver or recipient as taker keeps ISENTO, while a shipper or "other"
        // taker gets no IE assigned; in both cases the indicator becomes non-contributor.
        if (isentoProdutor)
            g.IE = QStringLiteral("ISENTO");
        if (!p.Trim("CLI_INSCESTRG").isEmpty())
            g.IE = p.Txt("CLI_INSCESTRG");
        else
            indicador = dfe::TindIEDest::inNaoContribuinte;
    } else {
        // A natural person without the producer's registration pays no ICMS as a taker.
        indicador = dfe::TindIEDest::inNaoContribuinte;
    }
    g.CNPJCPF = p.Txt("CLI_CNPJCPF");
    g.xNome = aparar ? p.Trim("CLI_RAZAOSOCIAL") : p.Txt("CLI_RAZAOSOCIAL");
}

// The IE of a shipper, receiver or recipient.
QString IEParte(const TCadastro& p) {
    // A company's IE is returned as registered, even when blank. ISENTO is given to a producer
    // with no IE and to a natural person who is not a producer.
    if (p.Juridica())
        return p.Txt("CLI_INSCESTRG");
    if (p.Produtor() && !p.Trim("CLI_INSCESTRG").isEmpty())
        return p.Txt("CLI_INSCESTRG");
    return QStringLiteral("ISENTO");
}

// Opens the registration of a shipper, receiver or recipient the CT-e names (its type 0) and
// fills the party's identification; false when the CT-e has none.
template <class P>
bool PreencherParte(TCadastro& cadastro, const MemoryTable& h, const char* tipo, const char* codigo,
                    const char* nome, P& parte) {
    // A null type also reads as 0, so it counts as a named party and its registration is then
    // required.
    if (Int(h, tipo) != 0)
        return false;
    // On success the query stays open on this party, and callers rely on that to fill the address
    // right after a true result, without opening it again.
    if (!cadastro.Abrir(h.Value(QString::fromLatin1(codigo))))
        throw ERecusa(
            QStringLiteral("Erro ao coletar os dados do %1.").arg(QString::fromUtf8(nome)));
    parte.IE = IEParte(cadastro);
    parte.CNPJCPF = cadastro.Txt("CLI_CNPJCPF");
    parte.xNome = cadastro.Txt("CLI_RAZAOSOCIAL");
    return true;
}

// Runs f on each row of a group's table.
template <class F>
void ParaCadaLinha(MemoryTable& t, F&& f) {
    // Stops when a move fails or the end is reached, so an empty table never calls f. The row is
    // handed over as const, which keeps f from moving the cursor under the loop.
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
        f(static_cast<const MemoryTable&>(t));
}

// The members of an ICMS group that the CT-e's ICMS columns fill (null: the group has none).
template <class G>
struct TColunasICMS {
    // Each pointer names the member of G that receives one column. Groups call the same amount by
    // different names, so the mapping is given per call and a member left null is skipped.
    Currency G::*reducao = nullptr;
    Currency G::*base = nullptr;
    Currency G::*aliquota = nullptr;
    Currency G::*valor = nullptr;
    Currency G::*credito = nullptr;
};

// The ICMS as the group of the CST, filled from the CT-e's columns.
template <class G>
void PreencherICMS(cte::TICMS& icms, G& g, dfe::TCSTIcms cst, const MemoryTable& h,
                   const TColunasICMS<G>& c) {
    // The CST is written twice: on the ICMS node, where it tells which group is in use, and inside
    // the group itself.
    icms.SituTrib = cst;
    g.CST = cst;
    // Pairs each member pointer with its header column, so adding an amount means adding one field
    // to TColunasICMS and one pair here. G is deduced from g alone, which is why callers can pass
    // a braced list, or {} for a group without amounts.
    const std::pair<Currency G::*, const char*> campos[] = {{c.reducao, "VL_PERC_REDUCAO_BC"},
                                                            {c.base, "VL_BC_ICMS"},
                                                            {c.aliquota, "VL_ALIQUOTA_ICMS"},
                                                            {c.valor, "VL_ICMS"},
                                                            {c.credito, "VL_CRED_ICMS_OUT_PRES"}};
    for (const auto& [membro, coluna] : campos)
        if (membro)
            g.*membro = Cur(h, coluna);
}

// Exact, case-sensitive comparison; the caller has already cut the code to its three characters.
bool CSTEm(const QString& cst, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (cst == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

// Numero and Serie select the header and every child group, and Hoje is used only to date the
// declaration when no document is carried. Items are added with New and no list is cleared here,
// so pass a fresh CTe. A refusal in a later section leaves it partly filled, and it should then be
// discarded.
void PreencherCTeDoBanco(platform::db::Connection& Conexao, cte::TCTe& CTe, int Numero, int Serie,
                         const QDate& Hoje) {
    using G = TGrupoEmissaoCTe;
    const auto grupo = [&](G g) { return AbrirGrupoEmissaoCTe(Conexao, g, Numero, Serie); };
    // The table returned by grupo is a temporary that lives until the end of the full expression,
    // so it outlasts the whole walk. f must not keep a reference to a row afterwards.
    const auto linhas = [&](G g, const auto& f) { ParaCadaLinha(*grupo(g), f); };
    const std::unique_ptr<MemoryTable> cab = grupo(G::gmCabecalho);
    if (!cab->First())
        throw ERecusa(QStringLiteral("Erro, dados da CTe não localizados."));
    // h refers into cab, which has to stay alive until the end of the function because the last
    // sections still read the header.
    const MemoryTable& h = *cab;
    std::unique_ptr<Query> empresa = AbrirEmpresaEmissao(Conexao);
    const auto emp = [&](const char* c) {
        return empresa->FieldByName(QString::fromLatin1(c)).AsString();
    };
    TCadastro cadastro(Conexao);
    const int modeloCadastro = Int(h, "ID_MODELO");
    // Checked before anything is written to CTe, since the sections below build the road modal
    // only.
    if (Int(h, "ID_MODAL") != 0)
        throw ERecusa(
            QStringLiteral("Modal do CT-e não suportado na emissão: %1. Somente o modal 0 "
                           "- Rodoviário pode ser emitido.")
                .arg(Int(h, "ID_MODAL")));

    // 1. Identification.
    cte::TIde& ide = CTe.ide();
    ide.cUF = CodigoIBGEUF(emp("EMP_UF").trimmed());
    ide.procEmi = dfe::TFxProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("4.0");
    // The registration stores 0 for model 57 and 1 for model 67 (CT-e OS). The same code later
    // decides the taker copy, the service data and the road fields.
    if (modeloCadastro == 0)
        ide.modelo = 57;
    else if (modeloCadastro == 1)
        ide.modelo = 67;
    ide.serie = Int(h, "ID_CTE_SERIE");
    ide.nCT = Int(h, "ID_CTE");
    // The numeric code is drawn at random by the writer of the key.
    ide.cCT = 0;
    ide.dhEmi = Data(h, "DT_HORA_EMISSAO");
    ide.CFOP = Int(h, "ID_CFOP");
    ide.natOp = QStringLiteral("PRESTAÇÃO DE SERVIÇO");
    // The stored code is inverted: 0 means yes and 1 means no. Null or unreadable text falls back
    // to 1, hence "no", and any other number leaves the indicator untouched.
    const int globalizado = NumeroTexto(h.Value(QStringLiteral("ID_GLOBALIZADO")), 1);
    if (globalizado == 0)
        ide.indGlobalizado = dfe::TIndicador::tiSim;
    else if (globalizado == 1)
        ide.indGlobalizado = dfe::TIndicador::tiNao;
    ide.modal = dfe::TModal::mdRodoviario;
    // From here on, Ordinal guards the codes that are cast straight to enums; 10 is the number of
    // accepted service types, codes 0 to 9.
    ide.tpServ = Ordinal<cte::TTipoServico>(Int(h, "ID_TIPO_SERVICO"), 10, "ID_TIPO_SERVICO");
    ide.tpCTe = Ordinal<cte::TTipoCTe>(Int(h, "ID_FINALIDADE_EMISSAO"), 4, "ID_FINALIDADE_EMISSAO");
    // Only code 1 selects the SVC-SP contingency; every other value, null included, is emitted as
    // normal.
    ide.tpEmis = Int(h, "ID_FORMA_EMISSAO") == 1 ? dfe::TFxTipoEmissao::teSVCSP
                                                 : dfe::TFxTipoEmissao::teNormal;
    ide.forPag =
        Ordinal<cte::TFormaPagamento>(Int(h, "ID_FORMA_PAGAMENTO"), 3, "ID_FORMA_PAGAMENTO");
    ide.tpImp = dfe::TFxTipoImpressao::tiRetrato;
    ide.cMunEnv = Int(h, "ID_IBGE_CIDADE_EMISSAO");
    // Names are looked up from the IBGE code instead of being read from the row, so code and name
    // cannot disagree.
    ide.xMunEnv = NomeCidadeIBGE(ide.cMunEnv).Nome;
    ide.UFEnv = Txt(h, "ID_UF_EMISSAO");
    ide.cMunIni = Int(h, "ID_IBGE_CIDADE_INICIO_PRESTACAO");
    const TCidadeIBGE inicio = NomeCidadeIBGE(ide.cMunIni);
    ide.xMunIni = inicio.Nome;
    ide.UFIni = inicio.UF;
    ide.cMunFim = Int(h, "ID_IBGE_CIDADE_TERMINO_PRESTACA");
    const TCidadeIBGE fim = NomeCidadeIBGE(ide.cMunFim);
    ide.xMunFim = fim.Nome;
    ide.UFFim = fim.UF;
    if (Trim(h, "RECEBEDOR_RETIRA") == "S") {
        ide.retira = cte::TRetira::rtSim;
        ide.xDetRetira = Trim(h, "RECEBEDOR_DETALHES");
    } else {
        ide.retira = cte::TRetira::rtNao;
    }

    // 2. Kind of CT-e.
    cte::TInfCTeNorm& norm = CTe.infCTeNorm();
    if (ide.tpCTe == cte::TTipoCTe::tcAnulacao) {
        CTe.infCteAnu().chCTe = Txt(h, "CHAVE_CTE_ANULACAO");
        const platform::base::TDateTime d = Data(h, "CHAVE_CTE_ANULACAO_DATA_EMISSAO");
        // A null date arrives as 0 and is not written, leaving dEmi at its initial value.
        if (d > 0)
            CTe.infCteAnu().dEmi = d;
    } else if (ide.tpCTe == cte::TTipoCTe::tcSubstituto) {
        cte::TInfCteSub& sub = norm.infCteSub();
        sub.chCte = Txt(h, "CHAVE_CTE_SUBSTITUICAO");
        sub.indAlteraToma = dfe::TIndicador::tiSim;
        // One reference at most is written, the first column that is not null, in the order issued
        // CT-e, NF-e, cancelled CT-e. The first two go to the group of a taker who is an ICMS
        // contributor, the last to that of one who is not.
        if (!Nulo(h, "CHAVE_CTE_SUBSTITUICAO_EMITIDO"))
            sub.tomaICMS().refCte = Txt(h, "CHAVE_CTE_SUBSTITUICAO_EMITIDO");
        else if (!Nulo(h, "CHAVE_CTE_SUBSTITUICAO_NFE"))
            sub.tomaICMS().refNFe = Txt(h, "CHAVE_CTE_SUBSTITUICAO_NFE");
        else if (!Nulo(h, "CHAVE_CTE_SUBSTITUICAO_ANULADO"))
            sub.tomaNaoICMS().refCteAnu = Txt(h, "CHAVE_CTE_SUBSTITUICAO_ANULADO");
    }
    if (ide.tpServ == cte::TTipoServico::tsSubcontratacao) {
        // Subcontracting needs one previous document: a single issuer holding a single electronic
        // key, so each nested list gets exactly one item.
        cte::TEmiDocAntCollectionItem& ant = norm.docAnt().emiDocAnt().New();
        ant.CNPJCPF = Txt(h, "SUBCONTRATACAO_CNPJ");
        ant.IE = Txt(h, "SUBCONTRATACAO_IE");
        ant.UF = Txt(h, "SUBCONTRATACAO_UF");
        ant.xNome = Txt(h, "SUBCONTRATACAO_RAZAOSOCIAL");
        ant.idDocAnt().New().idDocAntEle().New().chCTe = Txt(h, "SUBCONTRATACAO_CHAVE");
    }

    // 3. Complement.
    cte::TCompl& compl_ = CTe.Compl();
    compl_.xCaracAd = Trim(h, "CARAC_AD_TRANS");
    compl_.xCaracSer = Trim(h, "CARAC_AD_SERV");
    compl_.xEmi = Trim(h, "FUNCIO_EMISSOR_CTE");
    compl_.origCalc = NomeCidadeIBGE(Int(h, "ID_IBGE_MUN_ORIGEM_CALC_FRETE")).Nome;
    compl_.destCalc = NomeCidadeIBGE(Int(h, "ID_IBGE_MUN_DESTINO_CALC_FRETE")).Nome;
    compl_.fluxo().xRota = Trim(h, "FLUXO_CODIGO_ROTA");
    compl_.fluxo().xOrig = Trim(h, "FLUXO_ORIGEM");
    compl_.fluxo().xDest = Trim(h, "FLUXO_DESTINO");
    linhas(G::gmPassagens,
           [&](const MemoryTable& p) { compl_.fluxo().pass().New().xPass = Trim(p, "PASSAGEM"); });
    if (ide.tpCTe == cte::TTipoCTe::tcComplemento)
        CTe.infCteComp10().New().chCTe = Txt(h, "CHAVE_CTE_COMPLEMENTAR");

    // 4. Delivery schedule.
    cte::TEntrega& entrega = compl_.Entrega();
    const int tipoData = Int(h, "ID_ENTREGA_TIPO_DATA");
    // The range check comes first, so the final else below can only mean code 4. Code 0 is no
    // date, 1 to 3 use one programmed date with the code itself as the kind, and 4 is a period
    // with start and end.
    entrega.TipoData = Ordinal<cte::TTipoDataPeriodo>(tipoData, 5, "ID_ENTREGA_TIPO_DATA");
    if (tipoData == 0) {
        entrega.semData().tpPer = cte::TTipoDataPeriodo::tdSemData;
    } else if (tipoData <= 3) {
        entrega.comData().tpPer = entrega.TipoData;
        entrega.comData().dProg = Data(h, "ENTREGA_DATA_INICIO");
    } else {
        entrega.noPeriodo().tpPer = cte::TTipoDataPeriodo::tdNoPeriodo;
        entrega.noPeriodo().dIni = Data(h, "ENTREGA_DATA_INICIO");
        entrega.noPeriodo().dFim = Data(h, "ENTREGA_DATA_FINAL");
    }
    const int tipoHora = Int(h, "ID_ENTREGA_TIPO_HORA");
    // Same scheme as the date: 0 is no time, 1 to 3 take one time, 4 takes an interval. A code of
    // 2, for example, fills only hProg from ENTREGA_HORA_INICIO and never reads the final time.
    entrega.TipoHora = Ordinal<cte::TTipoHorarioIntervalo>(tipoHora, 5, "ID_ENTREGA_TIPO_HORA");
    if (tipoHora == 0) {
        entrega.semHora().tpHor = cte::TTipoHorarioIntervalo::thSemHorario;
    } else if (tipoHora <= 3) {
        entrega.comHora().tpHor = entrega.TipoHora;
        entrega.comHora().hProg =
            HoraEntregaCTe(Txt(h, "ENTREGA_HORA_INICIO"), QStringLiteral("ENTREGA_HORA_INICIO"));
    } else {
        entrega.noInter().tpHor = cte::TTipoHorarioIntervalo::thNoIntervalo;
        entrega.noInter().hIni =
            HoraEntregaCTe(Txt(h, "ENTREGA_HORA_INICIO"), QStringLiteral("ENTREGA_HORA_INICIO"));
        entrega.noInter().hFim =
            HoraEntregaCTe(Txt(h, "ENTREGA_HORA_FINAL"), QStringLiteral("ENTREGA_HORA_FINAL"));
    }

    // 5. Issuer.
    cte::TEmit& emitente = CTe.Emit();
    emitente.xNome = emp("EMP_RAZAOSOCIAL");
    emitente.CNPJ = emp("EMP_CNPJCPF");
    // Length tells a person from a company: a CPF has 11 digits and falls below 12, so the issuer
    // gets ISENTO and no trade name, while a 14-digit CNPJ takes the registered IE and trade name.
    if (emp("EMP_CNPJCPF").trimmed().size() < 12) {
        emitente.IE = QStringLiteral("ISENTO");
    } else {
        emitente.IE = emp("EMP_INSCESTRG");
        emitente.xFant = emp("EMP_NOMEFANTASIA");
    }
    cte::TEnderEmit& ender = emitente.enderEmit();
    ender.xLgr = emp("EMP_ENDERECO");
    ender.nro = emp("EMP_NUMERO");
    ender.xCpl = emp("EMP_COMPLEMENTO");
    ender.xBairro = emp("EMP_BAIRRO");
    ender.cMun = CodigoIBGECidade(emp("EMP_CIDADE"), emp("EMP_UF"));
    ender.xMun = emp("EMP_CIDADE");
    ender.CEP = SomenteDigitos(emp("EMP_CEP"));
    ender.UF = emp("EMP_UF");
    ender.fone.clear();
    // Kept for two later uses: the CRT set here decides the ICMS group in section 13, and the
    // letter itself picks the closing note in section 20. Any letter other than S, E or M, blank
    // included, means the normal regime.
    const QString regime = emp("EMP_REGIMETRIBUTARIO").trimmed();
    if (regime == "S")
        emitente.CRT = cte::TCRT::crtSimplesNacional;
    else if (regime == "E")
        emitente.CRT = cte::TCRT::crtSimplesExcessoReceita;
    else if (regime == "M")
        emitente.CRT = cte::TCRT::crtSimplesNacionalMEI;
    else
        emitente.CRT = cte::TCRT::crtRegimeNormal;

    // 6. Taker.
    const int tipoTomador = Int(h, "ID_TOMADOR_TIPO");
    // This check has to precede the two arrays below, which are indexed by tipoTomador with no
    // check of their own; it guarantees 0 to 4.
    ide.toma03().Toma = Ordinal<cte::TTomador>(tipoTomador, 5, "ID_TOMADOR_TIPO");
    // Starting value that survives only when nothing below replaces it, as for a producer with a
    // registered IE.
    ide.indIEToma = dfe::TindIEDest::inContribuinte;
    const char* const colunasTomador[] = {"ID_REMETENTE", "ID_EXPEDIDOR", "ID_RECEBEDOR",
                                          "ID_DESTINATARIO", "ID_TOMADOR_OUTROS"};
    if (!cadastro.Abrir(h.Value(QString::fromLatin1(colunasTomador[tipoTomador]))))
        throw ERecusa(QStringLiteral("Erro ao coletar os dados do Tomador do Serviço."));
    // The first entry is empty because type 0, the sender, takes its indicator through another
    // path and does not use this message.
    const char* const partesTomador[] = {"", "do Expedidor", "do Recebedor", "do Destinatário",
                                         "de Outros"};
    const QString msgIndicador =
        QStringLiteral("Erro ao converter Indicador da IE %1, verifique o cadastro do cliente")
            .arg(QString::fromUtf8(partesTomador[tipoTomador]));
    if (tipoTomador == 0) {
        // When the sender pays, only the indicator is worked out here, since its identification is
        // filled in section 7. A blank IE means non-contributor whatever the registered code says.
        ide.indIEToma = cadastro.Trim("CLI_INSCESTRG").isEmpty()
                            ? dfe::TindIEDest::inNaoContribuinte
                            : dfe::StrToindIEDest(cadastro.Trim("CLI_INDIE"));
    } else if (tipoTomador == 4) {
        // An "other" taker has no group of its own elsewhere in the CT-e, so its identification
        // and address go complete into toma4.
        cte::TToma4& t4 = ide.toma4();
        t4.toma = cte::TTomador::tmOutros;
        PreencherTomador(cadastro, t4, msgIndicador, ide.indIEToma, false, true);
        Endereco(cadastro, t4.enderToma(), true);
        // Model 67 carries the taker in CTe.toma() too, so the finished toma4 is copied there,
        // address included. The copy has to follow both fills above.
        if (modeloCadastro == 1) {
            cte::TToma& t = CTe.toma();
            t.CNPJCPF = t4.CNPJCPF;
            t.IE = t4.IE;
            t.xNome = t4.xNome;
            t.xFant = t4.xFant;
            t.enderToma() = t4.enderToma();
            t.Toma = cte::TTomador::tmOutros;
        }
    } else {
        cte::TToma& t = CTe.toma();
        t.Toma = ide.toma03().Toma;
        // The ISENTO default for producers applies to types 2 and 3 (receiver and recipient), not
        // to type 1 (shipper).
        PreencherTomador(cadastro, t, msgIndicador, ide.indIEToma, tipoTomador >= 2, false);
        Endereco(cadastro, t.enderToma(), false);
    }
    // Runs after all branches so that both places carry the final indicator.
    CTe.toma().indIEToma = ide.indIEToma;

    // 7. Sender.
    if (Int(h, "ID_REMETENTE_TIPO") == 0) {
        // Opened again even if the sender is the taker, because the query may now stand on another
        // party.
        if (!cadastro.Abrir(h.Value(QStringLiteral("ID_REMETENTE"))))
            throw ERecusa(QStringLiteral("Erro ao coletar os dados do Remetente."));
        cte::TRem& rem = CTe.rem();
        rem.xNome = cadastro.Trim("CLI_RAZAOSOCIAL");
        rem.CNPJCPF = cadastro.Trim("CLI_CNPJCPF");
        Endereco(cadastro, rem.enderReme(), true);
        // Unlike the shipper, receiver and recipient, a sender who is neither company nor producer
        // gets no IE here, not even ISENTO.
        if (cadastro.Juridica()) {
            rem.xFant = cadastro.Txt("CLI_NOMEFANTASIA");
            rem.IE = cadastro.Txt("CLI_INSCESTRG");
        } else if (cadastro.Produtor()) {
            rem.IE = cadastro.Trim("CLI_INSCESTRG");
        }
    }

    // 8. Documents carried: paper notes, else NF-e keys, else a declaration of today.
    cte::TInfDoc& docs = norm.infDoc();
    {
        // Both tables are opened before the choice and live only inside this block. Paper notes
        // win: if both tables have rows, the NF-e keys are not written.
        const std::unique_ptr<MemoryTable> notas = grupo(G::gmNotas);
        const std::unique_ptr<MemoryTable> nfes = grupo(G::gmNFe);
        if (!notas->IsEmpty()) {
            ParaCadaLinha(*notas, [&](const MemoryTable& n) {
                cte::TInfNFCollectionItem& nf = docs.infNF().New();
                const int modeloNota = Int(n, "ID_MODELO");
                // Two models are accepted, and any other stops the emission with the note's number
                // and series, so the user can find the row to correct.
                if (modeloNota == 1)
                    nf.modelo = cte::TModeloNF::moNF011AAvulsa;
                else if (modeloNota == 4)
                    nf.modelo = cte::TModeloNF::moNFProdutor;
                else
                    throw ERecusa(QStringLiteral("Modelo da nota fiscal %1 série %2 inválido: %3. "
                                                 "Informe 1 (modelo 01) ou 4 (modelo 04).")
                                      .arg(Txt(n, "NUMERO"), Txt(n, "SERIE"))
                                      .arg(modeloNota));
                nf.nRoma = Txt(n, "NUMERO_ROMANEIO");
                nf.nPed = Txt(n, "NUMERO_PEDIDO");
                nf.serie = Txt(n, "SERIE");
                nf.nDoc = Txt(n, "NUMERO");
                nf.dEmi = Data(n, "DT_EMISSAO");
                nf.vBC = Cur(n, "VL_BASE_CALCULO_ICMS");
                nf.vICMS = Cur(n, "VL_ICMS");
                nf.vBCST = Cur(n, "VL_BASE_CALCULO_ICMS_ST");
                nf.vST = Cur(n, "VL_ICMS_ST");
                nf.vProd = Cur(n, "VL_PRODUTOS");
                nf.vNF = Cur(n, "VL_NF");
                nf.nCFOP = Int(n, "ID_CFOP");
                nf.nPeso = Cur(n, "PESO_TOTAL_EM_KG");
                nf.PIN = Txt(n, "PIN");
            });
        } else if (!nfes->IsEmpty()) {
            ParaCadaLinha(*nfes, [&](const MemoryTable& n) {
                cte::TInfNFeCollectionItem& nfe = docs.infNFe().New();
                nfe.chave = Txt(n, "NFE_CHAVE");
                nfe.PIN = Txt(n, "NFE_PIN");
            });
        } else {
            cte::TInfOutrosCollectionItem& outro = docs.infOutros().New();
            outro.tpDoc = cte::TTipoDocumento::tdDeclaracao;
            outro.dEmi = platform::base::DateToTDateTime(Hoje);
        }
    }

    // 9 and 10. Shipper and receiver.
    if (PreencherParte(cadastro, h, "ID_EXPEDIDOR_TIPO", "ID_EXPEDIDOR", "Expedidor", CTe.exped()))
        Endereco(cadastro, CTe.exped().enderExped(), false);
    if (PreencherParte(cadastro, h, "ID_RECEBEDOR_TIPO", "ID_RECEBEDOR", "Recebedor", CTe.receb()))
        Endereco(cadastro, CTe.receb().enderReceb(), false);

    // 11. Recipient and the other delivery place.
    cte::TDest& d = CTe.dest();
    if (PreencherParte(cadastro, h, "ID_DESTINATARIO_TIPO", "ID_DESTINATARIO", "Destinatário", d)) {
        // The recipient is the one party whose CEP is reduced to digits, so a hyphenated value is
        // accepted.
        Endereco(cadastro, d.enderDest(), false, true);
        // Sits inside the recipient's branch, so another delivery place is written only for a
        // recipient taken from the registration.
        if (Trim(h, "ENTREGA_DESTINATARIO_OUTRO") == "S") {
            cte::TLocEnt& l = d.locEnt();
            l.CNPJCPF = Txt(h, "ENTREGA_OUTRO_CPFCNPJ");
            l.xNome = Txt(h, "ENTREGA_OUTRO_RAZAOSOCIAL");
            l.xLgr = Txt(h, "ENTREGA_OUTRO_LOGRADOURO");
            l.nro = Txt(h, "ENTREGA_OUTRO_NUMERO");
            l.xCpl = Txt(h, "ENTREGA_OUTRO_COMPLEMENTO");
            l.xBairro = Txt(h, "ENTREGA_OUTRO_BAIRRO");
            l.cMun = Int(h, "ENTREGA_OUTRO_CIDADE_IBGE");
            l.xMun = NomeCidadeIBGE(l.cMun).Nome;
            l.UF = Txt(h, "ENTREGA_OUTROUF");
        }
    }

    // 12. Service values.
    CTe.vPrest().vTPrest = Cur(h, "VL_TOTAL_PRETACAO_SERVICO");
    CTe.vPrest().vRec = Cur(h, "VL_TOTAL_A_RECEBER");
    linhas(G::gmComponentes, [&](const MemoryTable& t) {
        cte::TCompCollectionItem& c = CTe.vPrest().Comp().New();
        c.xNome = Txt(t, "NOME");
        c.vComp = Cur(t, "VALOR");
    });

    // 13. ICMS.
    cte::TICMS& icms = CTe.imp().ICMS();
    // Shared by the MEI issuer and by code 99. The empty mapping means no amounts are copied, only
    // the CST and the indicator.
    const auto simples = [&] {
        PreencherICMS(icms, icms.ICMSSN(), dfe::TCSTIcms::cstICMSSN, h, {});
        icms.ICMSSN().indSN = 1;
    };
    // An MEI issuer takes this group whatever tax situation is stored. The other Simples regimes
    // still follow the stored code.
    if (emitente.CRT == cte::TCRT::crtSimplesNacionalMEI) {
        simples();
    } else {
        switch (Int(h, "ID_SITUACAO_TRIBUTARIA")) {
            // A null tax situation also lands here, because Int reads null as 0.
            case 0:
                PreencherICMS(icms, icms.ICMS00(), dfe::TCSTIcms::cst00, h,
                              {.base = &cte::TCST00::vBC,
                               .aliquota = &cte::TCST00::pICMS,
                               .valor = &cte::TCST00::vICMS});
                break;
            case 20:
                PreencherICMS(icms, icms.ICMS20(), dfe::TCSTIcms::cst20, h,
                              {.reducao = &cte::TCST20::pRedBC,
                               .base = &cte::TCST20::vBC,
                               .aliquota = &cte::TCST20::pICMS,
                               .valor = &cte::TCST20::vICMS});
                break;
            case 40:
            case 41:
            // The three codes share one group without amounts and differ only in the CST written
            // to it.
            case 51: {
                const int c = Int(h, "ID_SITUACAO_TRIBUTARIA");
                const dfe::TCSTIcms cst = c == 40   ? dfe::TCSTIcms::cst40
                                          : c == 41 ? dfe::TCSTIcms::cst41
                                                    : dfe::TCSTIcms::cst51;
                PreencherICMS(icms, icms.ICMS45(), cst, h, {});
                break;
            }
            case 60:
                // For CST 60 the usual ICMS columns feed the members for tax already withheld by
                // substitution: VL_BC_ICMS goes to vBCSTRet, VL_ICMS to vICMSSTRet.
                PreencherICMS(icms, icms.ICMS60(), dfe::TCSTIcms::cst60, h,
                              {.base = &cte::TCST60::vBCSTRet,
                               .aliquota = &cte::TCST60::pICMSSTRet,
                               .valor = &cte::TCST60::vICMSSTRet,
                               .credito = &cte::TCST60::vCred});
                break;
            case 90:
                PreencherICMS(icms, icms.ICMS90(), dfe::TCSTIcms::cst90, h,
                              {.reducao = &cte::TCST90::pRedBC,
                               .base = &cte::TCST90::vBC,
                               .aliquota = &cte::TCST90::pICMS,
                               .valor = &cte::TCST90::vICMS,
                               .credito = &cte::TCST90::vCred});
                break;
            // 91 is the internal code for ICMS due to another state; it maps to a group of its own
            // and not to a numeric CST.
            case 91: {
                using O = cte::TICMSOutraUF;
                PreencherICMS(icms, icms.ICMSOutraUF(), dfe::TCSTIcms::cstICMSOutraUF, h,
                              {.reducao = &O::pRedBCOutraUF,
                               .base = &O::vBCOutraUF,
                               .aliquota = &O::pICMSOutraUF,
                               .valor = &O::vICMSOutraUF});
                break;
            }
            case 99:
                simples();
                break;
            default:
                break;
        }
    }
    CTe.imp().infAdFisco = Trim(h, "INF_ADIC_INT_FISCO");

    // 14. IBS/CBS.
    const TTributacaoEmissaoCTe rtc = LerTributacaoCTe(Numero, Serie);
    // ibs is declared outside the if because section 15 reads its state, municipal and CBS amounts
    // even when no classification exists and the group was left unfilled.
    dfe::TIBSCBS& ibs = CTe.imp().IBSCBS();
    dfe::TIBSCBSTot& tot = CTe.total().IBSCBSTot();
    const auto C = [](double v) { return Currency::FromDoubleBankers(v); };
    if (!rtc.Classificacao.isEmpty()) {
        // The first three characters of the classification are the CST, so "200001" gives "200".
        // Both values come from one source and cannot diverge.
        const QString cst = rtc.Classificacao.left(3);
        ibs.CST = dfe::StrToCSTIBSCBS(cst);
        ibs.cClassTrib = rtc.Classificacao;
        // For these CSTs a zero base stops the emission. Any other CST goes on with base 0.
        if (CSTEm(cst, {"000", "011", "200", "510", "515", "550"}) && rtc.Base == 0)
            throw ERecusa(QStringLiteral(
                "A biblioteca fiscal nao gera o grupo IBS/CBS com base zero; emissao bloqueada."));
        dfe::TgIBSCBS& g = ibs.gIBSCBS;
        g.vBC = C(rtc.Base);
        g.gIBSUF.pIBSUF = C(rtc.AliquotaUF);
        g.gIBSUF.vIBSUF = C(rtc.ValorUF);
        g.gIBSMun.pIBSMun = C(rtc.AliquotaMunicipio);
        g.gIBSMun.vIBSMun = C(rtc.ValorMunicipio);
        // Summed from the two amounts already converted to Currency, so the total equals exactly
        // the parts written beside it; adding the doubles first could round differently.
        g.vIBS = g.gIBSUF.vIBSUF + g.gIBSMun.vIBSMun;
        g.gCBS.pCBS = C(rtc.AliquotaCBS);
        g.gCBS.vCBS = C(rtc.ValorCBS);
        // The CT-e has a single IBS/CBS group, so its totals are plain copies of that group.
        tot.vBCIBSCBS = g.vBC;
        tot.gIBS.gIBSUFTot.vIBSUF = g.gIBSUF.vIBSUF;
        tot.gIBS.gIBSMunTot.vIBSMun = g.gIBSMun.vIBSMun;
        tot.gIBS.vIBS = g.vIBS;
        tot.gCBS.vCBS = g.gCBS.vCBS;
        const bool reducao = CSTEm(cst, {"011", "200", "515"});
        // Applied alike to the state, municipal and CBS groups. The reduction is written only for
        // the CSTs tested above, while deferral and refund are written for every CST.
        const auto grupos = [&](dfe::TgRed& red, dfe::TgDif& dif, dfe::TgDevTrib& dev, double pRed,
                                double pEfet, double pDif, double vDif, double pDev, double vDev) {
            if (reducao) {
                // Refused only when both are zero: a 100% reduction with an effective rate of 0
                // passes. Each of the three groups is tested by itself, so one zeroed group is
                // enough to stop the emission.
                if (pRed == 0 && pEfet == 0)
                    throw ERecusa(
                        QStringLiteral("A biblioteca de XML nao consegue gerar gRed com "
                                       "percentual e aliquota efetiva zerados."));
                red.pRedAliq = C(pRed);
                red.pAliqEfet = C(pEfet);
            }
            dif.pDif = C(pDif);
            dif.vDif = C(vDif);
            dev.pDevTrib = C(pDev);
            dev.vDevTrib = C(vDev);
        };
        grupos(g.gIBSUF.gRed, g.gIBSUF.gDif, g.gIBSUF.gDevTrib, rtc.ReducaoUF, rtc.EfetivaUF,
               rtc.DiferimentoUF, rtc.ValorDiferidoUF, rtc.DevolucaoUF, rtc.ValorDevolvidoUF);
        grupos(g.gIBSMun.gRed, g.gIBSMun.gDif, g.gIBSMun.gDevTrib, rtc.ReducaoMunicipio,
               rtc.EfetivaMunicipio, rtc.DiferimentoMunicipio, rtc.ValorDiferidoMunicipio,
               rtc.DevolucaoMunicipio, rtc.ValorDevolvidoMunicipio);
        grupos(g.gCBS.gRed, g.gCBS.gDif, g.gCBS.gDevTrib, rtc.ReducaoCBS, rtc.EfetivaCBS,
               rtc.DiferimentoCBS, rtc.ValorDiferidoCBS, rtc.DevolucaoCBS, rtc.ValorDevolvidoCBS);
        // Has to follow the three calls above, which are what fill the deferral and refund amounts
        // being copied.
        tot.gIBS.gIBSUFTot.vDif = g.gIBSUF.gDif.vDif;
        tot.gIBS.gIBSUFTot.vDevTrib = g.gIBSUF.gDevTrib.vDevTrib;
        tot.gIBS.gIBSMunTot.vDif = g.gIBSMun.gDif.vDif;
        tot.gIBS.gIBSMunTot.vDevTrib = g.gIBSMun.gDevTrib.vDevTrib;
        tot.gCBS.vDif = g.gCBS.gDif.vDif;
        tot.gCBS.vDevTrib = g.gCBS.gDevTrib.vDevTrib;
    }

    // 15. Document total.
    CTe.imp().vTotDFe = Dinheiro(CalcularTotalDocumentoCTe(
        ide.dhEmi, CTe.vPrest().vTPrest, ibs.gIBSCBS.gIBSUF.vIBSUF.RoundHalfEven(4),
        ibs.gIBSCBS.gIBSMun.vIBSMun.RoundHalfEven(4), ibs.gIBSCBS.gCBS.vCBS.RoundHalfEven(4)));

    // 16. Cargo.
    cte::TInfCarga& carga = norm.infCarga();
    carga.vCarga = Cur(h, "VL_CARGA");
    carga.proPred = Txt(h, "PRODUTO_PREDOMINANTE");
    carga.xOutCat = Txt(h, "PRODUTO_OUTRAS_CARACT");
    linhas(G::gmQuantidades, [&](const MemoryTable& q) {
        cte::TInfQCollectionItem& item = carga.infQ().New();
        // Units are stored from 1 while the enum starts at 0, so stored 1 to 6 become 0 to 5; a
        // null unit becomes -1 and is refused.
        item.cUnid =
            Ordinal<dfe::TUnidMed>(Int(q, "ID_UNIDADE_MEDIDA") - 1, 6, "ID_UNIDADE_MEDIDA");
        item.tpMed = Txt(q, "TIPO_MEDIDA");
        item.qCarga = Cur(q, "QUANTIDADE");
    });

    // 17. CT-e OS service and registrations.
    if (modeloCadastro == 1) {
        norm.infServico().xDescServ = Trim(h, "OS_SERV_DESCRICAO");
        norm.infServico().qCarga = Cur(h, "OS_SERV_QUANTIDADE");
        norm.rodoOS().TAF = Trim(h, "OS_TAF");
        norm.rodoOS().NroRegEstadual = Trim(h, "OS_NROREGESTADUAL");
    }

    // 18. Insurance.
    linhas(G::gmSeguros, [&](const MemoryTable& s) {
        cte::TSegCollectionItem& seg = norm.seg().New();
        // Stored from 1, like the units: stored 4 becomes ordinal 3, and 0 or 7 is refused.
        seg.respSeg = Ordinal<cte::TRspSeg>(Int(s, "ID_RESP_SEGURO") - 1, 6, "ID_RESP_SEGURO");
        // Cut to the layout's sizes; a cut never leaves a blank at the end.
        seg.xSeg = Txt(s, "NOME_SEGURADORA").trimmed().left(30).trimmed();
        seg.nApol = Txt(s, "NUMERO_APOLICE").trimmed().left(20).trimmed();
        seg.nAver = Txt(s, "NUMERO_AVERBACAO").trimmed().left(20).trimmed();
    });

    // 19. Road modal.
    cte::TRodo& rodo = norm.rodo();
    if (modeloCadastro == 0) {
        rodo.RNTRC = Txt(h, "RNTRC");
        rodo.dPrev = Data(h, "DT_PREV_ENTREGA");
        // Provisional value: the driver count below can still replace it, so the two steps must
        // stay in this order.
        rodo.lota = Int(h, "ID_LOTACAO") == 1 ? cte::TLotacao::ltSim : cte::TLotacao::ltNao;
        rodo.CIOT = Txt(h, "CIOT");
    }
    {
        const std::unique_ptr<MemoryTable> motoristas = grupo(G::gmMotoristas);
        // Full load holds only with exactly one driver. With one driver, code 1 gives ltSim and 0
        // or unreadable text gives ltNao; another number keeps the value set before. With none or
        // several, the result is ltNao even if the header says 1.
        if (motoristas->RecordCount() == 1) {
            const int lota = NumeroTexto(h.Value(QStringLiteral("ID_LOTACAO")), 0);
            if (lota == 0 || lota == 1)
                rodo.lota = lota == 1 ? cte::TLotacao::ltSim : cte::TLotacao::ltNao;
        } else {
            rodo.lota = cte::TLotacao::ltNao;
        }
    }

    // 20. Observations.
    if (!Trim(h, "OBS_GERAL").isEmpty())
        compl_.xObs = Txt(h, "OBS_GERAL");
    // These notes are appended with +=, so the general observation has to be assigned first or it
    // would overwrite them. The semicolons separate the parts of the text.
    if (regime == "M")
        compl_.xObs += QStringLiteral(
            ";Documento emitido por MEI;Nao gera direito a credito "
            "fiscal de ICMS");
    else if (regime == "S" || regime == "E")
        compl_.xObs += QStringLiteral(
            ";Documento emitido por ME ou EPP optante pelo Simples "
            "Nacional;Nao gera direito a credito fiscal de ICMS");
    // The list is a generic parameter so that one body serves both the contributor's and the tax
    // authority's observations; each row adds one item.
    const auto observacoes = [&](G g, auto& lista) {
        linhas(g, [&](const MemoryTable& t) {
            cte::TObsContCollectionItem& o = lista.New();
            o.xCampo = Txt(t, "IDENTIFICADOR_CAMPO");
            o.xTexto = Txt(t, "OBSERVACAO");
        });
    };
    observacoes(G::gmObservacoesContribuinte, compl_.ObsCont());
    observacoes(G::gmObservacoesFisco, compl_.ObsFisco());
}

}  // namespace transport
