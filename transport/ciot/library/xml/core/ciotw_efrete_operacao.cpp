// The e-Frete transport-operation request (AdicionarOperacaoTransporte) and the shapes its
// trips, notes, payments, bank data and taxes share with the trip, payment and closing
// requests.

#include "transport/ciot/library/xml/core/ciotw_efrete.h"

#include <array>

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_comum.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_formatos.h"

namespace transport::ciot {

using namespace efrete;

namespace {

using W = TCIOTW_eFrete;
using O = TAdicionarOperacao;

// Writes the body of the transport-operation request by walking one ordered table of rows, and
// supplies writers for values, bank data, payments, notes and taxes that take a format so that
// other requests can reuse them. A row is a single element, a group writer or a party, and a mask
// with one bit per trip kind tells when it is left out. The data come from
// CIOT->AdicionarOperacao() and go out through Gerador(), whose Prefixo is shared, mutable state.
// Group writers change it as they go, and many guard it so that the caller finds its own prefix
// again.
constexpr unsigned Bit(TpTipoViagem t) {
    return 1u << static_cast<unsigned>(t);
}
// These masks are joined with | in a row's omitidaEm, where 0 means that the row is written for
// every trip kind. TipoEmbalagem, with kTAC | kFracionado, is left out for those two kinds.
constexpr unsigned kTAC = Bit(TpTipoViagem::TAC_Agregado);
constexpr unsigned kFrota = Bit(TpTipoViagem::Frota);
constexpr unsigned kFracionado = Bit(TpTipoViagem::Fracionado);
constexpr unsigned kIndefinido = Bit(TpTipoViagem::Indefinido);

// "AP" and the number: the layout's field identifiers.
constexpr std::array<char, 6> IdentificadorAP(int n) {
    // The characters not assigned stay zero, which ends the string: three digits fill positions 2
    // to 4 and leave position 5 as the terminator. Hence n must lie between 0 and 999. Numbers are
    // not padded, so 16 gives "AP16".
    std::array<char, 6> s{'A', 'P'};
    int i = 2;
    if (n >= 100)
        s[i++] = static_cast<char>('0' + n / 100);
    // The remainder keeps only the tens digit once the hundreds are written: for 105, 105 / 10 %
    // 10 is 0, which gives "AP105".
    if (n >= 10)
        s[i++] = static_cast<char>('0' + n / 10 % 10);
    s[i] = static_cast<char>('0' + n % 10);
    return s;
}

// The 23 identifiers of a party numbered on from its group's one.
template <int Primeiro>
constexpr auto kIdsParte = [] {
    // For Primeiro 136 this runs from AP136 to AP158. The last one is also the group identifier of
    // the next party, which starts at 158, but there is no clash because only a party with
    // comRNTRC uses position 22.
    std::array<std::array<char, 6>, 23> ids{};
    for (int k = 0; k < 23; ++k)
        ids[k] = IdentificadorAP(Primeiro + k);
    return ids;
}();

// A party whose identifiers follow its group's: name, document, the address group and its six
// fields, the e-mail, the phones group and its nine fields, the responsible flag and the RNTRC
// (written only when comRNTRC). Cep 1 to 9, municipality up to 7.
template <int Primeiro>
constexpr W::TParte ParteNumerada(const char* grupo, const TPessoa& (*pessoa)(const O&), int cpfMin,
                                  int cpfMax, int municipioMin, int ocorrenciasTelefone,
                                  bool comRNTRC) {
    // kIdsParte is a variable template with static storage, so the pointers that id() returns stay
    // valid in the finished TParte. A local array here would leave them dangling.
    const auto& ids = kIdsParte<Primeiro>;
    const auto id = [&ids](int k) { return ids[k].data(); };
    // The values are positional and must follow the field order of TParte and
    // TFormatoEnderecoTelefones. Position 10 is skipped because TParte has no place for the e-mail
    // identifier; it comes from kIdEMail instead. For Contratante, 113 + 10 gives AP123, the
    // second entry of that table.
    return {grupo,
            pessoa,
            id(0),
            id(1),
            id(2),
            cpfMin,
            cpfMax,
            {"adic:",
             "obj:",
             id(3),
             {id(4), id(5), id(6), id(7), id(8), id(9)},
             1,
             9,
             municipioMin,
             7,
             id(11),
             {id(12), id(13), id(14), id(15), id(16), id(17), id(18), id(19), id(20)},
             ocorrenciasTelefone},
            id(21),
            "",
            comRNTRC ? id(22) : nullptr};
}

#define EF_PESSOA(metodo) [](const O& o) -> const TPessoa& { return o.metodo(); }
// The order is a contract: the EF_PARTE rows refer to a party by its index here, and GerarParte
// uses the same index in kIdEMail. Moving or adding a party means changing all three together.
const W::TParte kPartes[] = {
    // Numbered apart, its address fields with three digits.
    {"Destinatario",
     EF_PESSOA(Destinatario),
     "AP94",
     "AP95",
     "AP96",
     11,
     14,
     {"adic:",
      "obj:",
      "AP97",
      {"AP095", "AP096", "AP097", "AP098", "AP099", "AP100"},
      8,
      8,
      7,
      7,
      "AP102",
      {"AP103", "AP104", "AP105", "AP106", "AP107", "AP108", "AP109", "AP110", "AP111"},
      kSempre},
     "AP115",
     "Informar se é o responsável pelo pagamento da Operação de Transporte. True = Sim. False "
     "= Não",
     nullptr},
    ParteNumerada<113>("Contratante", EF_PESSOA(Contratante), 11, 14, 7, kSeInformado, true),
    ParteNumerada<136>("Subcontratante", EF_PESSOA(Subcontratante), 1, 1, 1, kSempre, false),
    ParteNumerada<158>("Consignatario", EF_PESSOA(Consignatario), 1, 1, 1, kSempre, false),
    ParteNumerada<180>("TomadorServico", EF_PESSOA(TomadorServico), 1, 1, 1, kSempre, false),
    ParteNumerada<202>("Remetente", EF_PESSOA(Remetente), 1, 1, 1, kSempre, false),
    ParteNumerada<224>("ProprietarioCarga", EF_PESSOA(ProprietarioCarga), 1, 1, 1, kSempre, false),
};
#undef EF_PESSOA

// The e-mail identifiers of the parties, in the order of kPartes.
const char* const kIdEMail[] = {"AP101", "AP123", "AP146", "AP168", "AP190", "AP212", "AP234"};

// The stated QVariant return type lets every expression, whether text, number or date, convert to
// the one function pointer type that the rows hold.
#define EF_VALOR(expr) [](const O& o) -> QVariant { return expr; }
// The null group writer and the party index of -1 are what mark the row as a plain element, since
// GerarAdicionarOperacao tests those two before it falls back to the field.
#define EF_CAMPO(n, tag, pre, tipo, occ, id, min, max, omit, expr, desc) \
    { n, {tag, pre, tipo, occ, id, min, max, EF_VALOR(expr), desc}, omit, nullptr, -1 }
#define EF_GRUPO(n, omit, metodo) \
    { n, {}, omit, metodo, -1 }
#define EF_PARTE(n, omit, indice) \
    { n, {}, omit, nullptr, indice }

const W::TFormatoBanco kBancoOperacao = {
    "obj2:", "obj2:", "AP78", {"AP79", "AP80", "AP81", "AP82"}, kSeInformado, true};

// The two calls run when this object is initialised, but they take only the address and length of
// tables in another source file, so the initialisation order of the two files does not matter. The
// null at the end lets every payment field keep its own row's prefix.
const W::TFormatoPagamento kFormatoPagamentoOperacao = {
    "adic:",         "Pagamentos", "AP71", CamposPagamentoAntes(), CamposPagamentoDepois(),
    &kBancoOperacao, true,         "AP84", kSeInformado,           true,
    nullptr};

// The identifiers run on from the group: AP64 for the group, AP65 to AP69 for the five taxes and
// AP70 for the description of the other taxes.
const W::TFormatoImpostos kImpostosOperacao = {
    "obj1:", "obj2:", "AP64", {"AP65", "AP66", "AP67", "AP68", "AP69"}, "AP70", kSeInformado};

}  // namespace

std::span<const W::TParte> TCIOTW_eFrete::Partes() {
    return kPartes;
}

// The table sits inside a member function because it takes the addresses of private group writers,
// which code at namespace scope may not name. It is built on the first call and the span stays
// valid afterwards. Row order is the order of the elements in the request, so a row cannot be
// moved without changing the XML.
std::span<const W::TLinhaOperacao> TCIOTW_eFrete::LinhasOperacao() {
    // clang-format off
    static const TLinhaOperacao kLinhas[] = {
    EF_CAMPO(1, "TipoViagem", "obj1:", T::tcStr, kSempre, "AP01", 1, 1, 0,
             TipoViagemToStr(o.TipoViagem), ""),
    EF_CAMPO(2, "TipoPagamento", "obj1:", T::tcStr, kSempre, "AP02", 1, 20, 0,
             TipoPagamentoCIOTToStr(o.TipoPagamento), ""),
    EF_CAMPO(3, "MatrizCNPJ", "adic:", T::tcStr, kSempre, "AP04", 14, 14, 0, o.MatrizCNPJ, ""),
    EF_CAMPO(4, "FilialCNPJ", "adic:", T::tcStr, kSeInformado, "AP05", 14, 14, 0, o.FilialCNPJ,
             ""),
    EF_CAMPO(5, "IdOperacaoCliente", "adic:", T::tcStr, kSeInformado, "AP06", 1, 1, 0,
             o.IdOperacaoCliente,
             "Id / Chave primária da operação de transporte no sistema do Cliente."),
    EF_CAMPO(6, "DataInicioViagem", "adic:", T::tcDatHor, kSempre, "AP07", 10, 10, kTAC,
             DataHora(o.DataInicioViagem), ""),
    EF_CAMPO(7, "DataFimViagem", "adic:", T::tcDatHor, kSempre, "AP08", 10, 10, 0,
             DataHora(o.DataFimViagem), "Data prevista para o fim de viagem."),
    EF_CAMPO(8, "CodigoNCMNaturezaCarga", "adic:", T::tcInt, kSempre, "AP09", 1, 4, kTAC,
             o.CodigoNCMNaturezaCarga, ""),
    EF_CAMPO(9, "PesoCarga", "adic:", T::tcDe5, kSempre, "AP10", 1, 1, kTAC, o.PesoCarga, ""),
    EF_CAMPO(10, "TipoEmbalagem", "adic:", T::tcStr, kSempre, "AP11", 1, 1, kTAC | kFracionado,
             TipoEmbalagemToStr(o.TipoEmbalagem), ""),
    EF_GRUPO(11, kIndefinido | kTAC | kFrota, &W::GerarViagens),
    EF_GRUPO(12, kFrota, &W::GerarImpostos),
    EF_GRUPO(13, 0, &W::GerarPagamentos),
    EF_GRUPO(14, 0, &W::GerarContratado),
    EF_GRUPO(15, 0, &W::GerarMotorista),
    EF_PARTE(16, kFrota, 0),
    EF_PARTE(17, 0, 1),
    EF_PARTE(18, kFrota, 2),
    EF_PARTE(19, kFrota, 3),
    EF_PARTE(20, kFrota, 4),
    EF_PARTE(21, 0, 5),
    EF_PARTE(22, 0, 6),
    EF_GRUPO(23, 0, &W::GerarPlacasAdicionar),
    EF_CAMPO(24, "CodigoIdentificacaoOperacaoPrincipal", "adic:", T::tcStr, kSeInformado, "AP207",
             1, 1, 0, o.CodigoIdentificacaoOperacaoPrincipal, ""),
    EF_GRUPO(25, 0, &W::GerarObservacoesAoTransportador),
    EF_GRUPO(26, 0, &W::GerarObservacoesAoCredenciado),
    EF_GRUPO(27, 0, &W::GerarEntregaDocumentacao),
    EF_CAMPO(28, "QuantidadeSaques", "adic:", T::tcInt, kSempre, "AP254", 1, 1, 0,
             o.QuantidadeSaques, ""),
    EF_CAMPO(29, "QuantidadeTransferencias", "adic:", T::tcInt, kSempre, "AP255", 1, 1, 0,
             o.QuantidadeTransferencias, ""),
    EF_CAMPO(30, "ValorSaques", "adic:", T::tcDe2, kSempre, "AP256", 1, 1, 0, o.ValorSaques, ""),
    EF_CAMPO(31, "ValorTransferencias", "adic:", T::tcDe2, kSempre, "AP257", 1, 1, 0,
             o.ValorTransferencias, ""),
    EF_CAMPO(32, "CodigoTipoCarga", "adic:", T::tcStr, kSempre, "AP258", 1, 1, kTAC,
             TipoCargaToStr(o.CodigoTipoCarga), ""),
    EF_CAMPO(33, "AltoDesempenho", "adic:", T::tcStr, kSempre, "AP259", 1, 1, kTAC,
             Booleano(o.AltoDesempenho), ""),
    EF_GRUPO(34, kTAC, &W::GerarContratantesCargaFracionada),
    EF_CAMPO(35, "ComposicaoVeicular", "adic:", T::tcStr, kSempre, "AP259", 1, 1, kTAC,
             Booleano(o.ComposicaoVeicular), ""),
    EF_CAMPO(36, "RetornoVazio", "adic:", T::tcStr, kSempre, "AP259", 1, 1, kTAC,
             Booleano(o.RetornoVazio), ""),
};
    // clang-format on
    return kLinhas;
}
#undef EF_PARTE
#undef EF_GRUPO
#undef EF_CAMPO
#undef EF_VALOR

// Reads the same masks that GerarAdicionarOperacao obeys, so the two cannot disagree. Frota gives
// 11, 12, 16, 18, 19 and 20; TAC_Agregado gives 6, 8 to 11 and 32 to 36.
QList<int> TCIOTW_eFrete::LinhasOmitidas(TpTipoViagem tipo) {
    QList<int> linhas;
    for (const auto& l : LinhasOperacao())
        if (l.omitidaEm & Bit(tipo))
            linhas.append(l.numero);
    return linhas;
}

void TCIOTW_eFrete::GerarAdicionarOperacao() {
    const O& o = CIOT->AdicionarOperacao();
    dfe::TGerador& g = Gerador();
    for (const auto& l : LinhasOperacao()) {
        if (l.omitidaEm & Bit(o.TipoViagem))
            continue;
        // A group or party row carries an empty field whose value function is null, so both kinds
        // must be ruled out before Campo is called on the row.
        if (l.grupo) {
            (this->*(l.grupo))();
        } else if (l.parte >= 0) {
            GerarParte(kPartes[l.parte]);
        } else {
            Campo(l.campo, o);
        }
    }
    // Plain rows change the prefix without a guard, so it is set here to a known value that does
    // not depend on which row was written last.
    g.Prefixo = QStringLiteral("adic:");
}

// Numbers its fields upwards from primeiroId and gives the group the number before it, so one
// table serves requests with different numbering. A TotalOperacao of zero or less drops the whole
// group, even when other values are filled in.
void TCIOTW_eFrete::GerarValores(const TValoresOT& v, const char* prefixo, int primeiroId,
                                 bool outrosSeInformados) {
    if (v.TotalOperacao <= 0)
        return;
    struct TCampoValor {
        const char* tag;
        bool texto;
        bool outros;  // OutrosCreditos, OutrosDebitos
        QVariant (*valor)(const TValoresOT&);
    };
#define EF_V(expr) [](const TValoresOT& v) -> QVariant { return expr; }
    static const TCampoValor kCampos[] = {
        {"TotalOperacao", false, false, EF_V(v.TotalOperacao)},
        {"TotalViagem", false, false, EF_V(v.TotalViagem)},
        {"TotalDeAdiantamento", false, false, EF_V(v.TotalDeAdiantamento)},
        {"TotalDeQuitacao", false, false, EF_V(v.TotalDeQuitacao)},
        {"Combustivel", false, false, EF_V(v.Combustivel)},
        {"Pedagio", false, false, EF_V(v.Pedagio)},
        {"OutrosCreditos", false, true, EF_V(v.OutrosCreditos)},
        {"JustificativaOutrosCreditos", true, false, EF_V(v.JustificativaOutrosCreditos)},
        {"Seguro", false, false, EF_V(v.Seguro)},
        {"OutrosDebitos", false, true, EF_V(v.OutrosDebitos)},
        {"JustificativaOutrosDebitos", true, false, EF_V(v.JustificativaOutrosDebitos)},
    };
#undef EF_V
    TPrefixoGuardado guarda(Gerador(), prefixo);
    // The text behind qPrintable lives only until this statement ends, which is enough for the
    // call but not for keeping the pointer.
    Grupo("Valores", qPrintable(QStringLiteral("AP%1").arg(primeiroId - 1)));
    int id = primeiroId;
    for (const auto& c : kCampos) {
        const QString ident = QStringLiteral("AP%1").arg(id++);
        // The two justifications are always optional. OutrosCreditos and OutrosDebitos are
        // optional only when the caller asks for it, and every other amount is kSempre.
        const int occ = c.texto || (c.outros && outrosSeInformados) ? kSeInformado : kSempre;
        Gerador().wCampo(c.texto ? T::tcStr : T::tcDe2, ident, L(c.tag), 1, 1, occ, c.valor(v));
    }
    FimGrupo("Valores");
}

// Writes the group without checking that there are data; GerarPagamento makes that check with
// TemDadosBancarios before calling.
void TCIOTW_eFrete::GerarInformacoesBancarias(const TInformacoesBancarias& b,
                                              const TFormatoBanco& f) {
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, f.prefixoGrupo);
    Grupo("InformacoesBancarias", f.id);
    g.Prefixo = L(f.prefixoCampos);
    Campo(T::tcStr, f.ids[0], "InstituicaoBancaria", 1, 1, kSeInformado, b.InstituicaoBancaria,
          f.descricoes ? L(kDescInstituicao) : QString());
    Campo(T::tcStr, f.ids[1], "Agencia", 1, 1, kSeInformado, b.Agencia,
          f.descricoes ? L(kDescAgencia) : QString());
    Campo(T::tcStr, f.ids[2], "Conta", 1, 1, kSeInformado, b.Conta,
          f.descricoes ? L(kDescConta) : QString());
    Campo(T::tcStr, f.ids[3], "TipoConta", 1, 15, f.ocorrenciasTipoConta,
          TipoContaToStr(b.TipoConta));
    // The closing tag must carry the prefix of the opening one. The guard cannot see to that, as
    // it acts only after FimGrupo, when the scope ends.
    g.Prefixo = L(f.prefixoGrupo);
    FimGrupo("InformacoesBancarias");
}

// Writes one payment as its own group in a fixed order: leading fields, bank group, trailing
// fields and branch CNPJ. The format chooses the tables, prefixes and identifiers, so requests
// differ in data and not in code.
void TCIOTW_eFrete::GerarPagamento(const TPagamentoCollectionItem& p, const TFormatoPagamento& f) {
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, f.prefixo);
    Grupo(f.grupo, f.id);
    for (const auto& c : f.antes)
        Campo(c, p, f.daOperacao, f.prefixoCampos);
    const bool transferencia = p.TipoPagamento == TpTipoPagamento::TransferenciaBancaria;
    // One filled field among institution, agency and account is enough to count as bank data. With
    // kFormatoPagamentoOperacao, a payment of any type but TransferenciaBancaria still writes no
    // bank group, even with all three filled in.
    if (f.banco && TemDadosBancarios(p.InformacoesBancarias()) &&
        (transferencia || !f.bancoSoTransferencia))
        GerarInformacoesBancarias(p.InformacoesBancarias(), *f.banco);
    for (const auto& c : f.depois)
        Campo(c, p, f.daOperacao, f.prefixoCampos);
    // The field rows have set prefixes of their own by now, so the group's prefix is put back for
    // both the branch CNPJ and the closing tag.
    g.Prefixo = L(f.prefixo);
    if (f.idFilial && p.Categoria == TpTipoCategoriaPagamento::tcpFrota)
        Campo(T::tcStr, f.idFilial, "CnpjFilialAbastecimento", 1, 1, f.ocorrenciasFilial,
              p.CnpjFilialAbastecimento);
    FimGrupo(f.grupo);
}

// The flag test is needed besides kNao: the unloaded quantity has an identifier in the trip usage,
// so without the test the trip request would write it too. The prefix is left as the last row set
// it.
void TCIOTW_eFrete::GerarCamposNota(const TNotaFiscalCollectionItem& n, const TFormatoNota& f) {
    for (const auto& c : CamposNota())
        if (!c.desembarque || f.desembarque)
            Campo(c, n, f.daOperacao, f.prefixo);
}

// Sets no prefix, so the group and both fields take the one in force; GerarTolerancia is the
// variant that sets one first.
void TCIOTW_eFrete::GerarProporcao(const TToleranciaDePerdaDeMercadoria& t, const char* grupo,
                                   const char* const* ids) {
    Grupo(grupo, ids[0]);
    Campo(T::tcStr, ids[1], "Tipo", 1, 1, kSempre, TipoProporcaoToStr(t.Tipo));
    Campo(T::tcDe2, ids[2], "Valor", 1, 1, kSempre, t.Valor);
    FimGrupo(grupo);
}

void TCIOTW_eFrete::GerarTolerancia(const TToleranciaDePerdaDeMercadoria& t, const char* prefixo,
                                    const char* const* ids) {
    TPrefixoGuardado guarda(Gerador(), prefixo);
    GerarProporcao(t, "ToleranciaDePerdaDeMercadoria", ids);
}

// Writes the group even when every tax is zero, and pairs kImpostos with f.ids by position, so
// both must keep the same order and length.
void TCIOTW_eFrete::GerarCamposImpostos(const TImpostos& i, const TFormatoImpostos& f) {
    struct TImposto {
        const char* tag;
        const char* descricao;
        double (*valor)(const TImpostos&);
    };
    static const TImposto kImpostos[] = {
        {"IRRF", "Valor destinado ao IRRF", [](const TImpostos& i) { return i.IRRF; }},
        {"SestSenat", "Valor destinado ao SEST / SENAT",
         [](const TImpostos& i) { return i.SestSenat; }},
        {"INSS", "Valor destinado ao INSS.", [](const TImpostos& i) { return i.INSS; }},
        {"ISSQN", "Valor destinado ao ISSQN.", [](const TImpostos& i) { return i.ISSQN; }},
        {"OutrosImpostos", "Valor destinado a outros impostos não previstos.",
         [](const TImpostos& i) { return i.OutrosImpostos; }},
    };
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, f.prefixoGrupo);
    Grupo("Impostos", f.id);
    g.Prefixo = L(f.prefixoCampos);
    for (int k = 0; k < 5; ++k) {
        const TImposto& c = kImpostos[k];
        // Index 4 is OutrosImpostos, the only amount whose occurrence comes from the format; the
        // four before it are kSempre.
        Campo(T::tcDe2, f.ids[k], c.tag, 1, 1, k == 4 ? f.ocorrenciasOutros : kSempre, c.valor(i),
              L(c.descricao));
    }
    Campo(T::tcStr, f.idDescricao, "DescricaoOutrosImpostos", 1, 1, kSeInformado,
          i.DescricaoOutrosImpostos);
    g.Prefixo = L(f.prefixoGrupo);
    FimGrupo("Impostos");
}

// Writes one "Viagens" group per trip, with its notes together inside a single "NotasFiscais"
// group. AbrirViagem opens the trip's group and this method closes it, so no path through the loop
// may skip the final FimGrupo.
void TCIOTW_eFrete::GerarViagens() {
    static const char* const kTolerancia[] = {"AP49", "AP50", "AP51"};
    static const TFormatoNota kNota = {true, nullptr, false};
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "adic:");
    const TViagemCollection& viagens = CIOT->AdicionarOperacao().Viagens();
    for (int i = 0; i < viagens.Count(); ++i) {
        const TViagemCollectionItem& v = viagens[i];
        AbrirViagem(v, "adic:", "Viagens", "AP16", true, true);
        // Starting at 24, the group gets AP23 and the eleven fields AP24 to AP34, just before the
        // AP35 of the payment type below.
        GerarValores(v.Valores(), "obj2:", 24, true);
        g.Prefixo = QStringLiteral("obj2:");
        Campo(T::tcStr, "AP35", "TipoPagamento", 1, 20, kSempre,
              TipoPagamentoCIOTToStr(v.TipoPagamento));
        g.Prefixo = QStringLiteral("adic:");
        const TNotaFiscalCollection& notas = v.NotasFiscais();
        if (notas.Count() > 0) {
            Grupo("NotasFiscais", "AP36");
            for (int k = 0; k < notas.Count(); ++k) {
                const TNotaFiscalCollectionItem& n = notas[k];
                g.Prefixo = QStringLiteral("adic:");
                Grupo("NotaFiscal", "AP37");
                GerarCamposNota(n, kNota);
                GerarTolerancia(n.ToleranciaDePerdaDeMercadoria(), "adic1:", kTolerancia);
                const TDiferencaDeFrete& d = n.DiferencaDeFrete();
                g.Prefixo = QStringLiteral("adic1:");
                Grupo("DiferencaDeFrete", "AP52");
                g.Prefixo = QStringLiteral("obj2:");
                Campo(T::tcStr, "AP50", "Tipo", 1, 1, kSempre, DiferencaFreteToStr(d.Tipo));
                Campo(T::tcStr, "AP51", "Base", 1, 1, kSempre,
                      DiferencaFreteBaseCalculoToStr(d.Base));
                struct TMargem {
                    const char* grupo;
                    const TDiferencaFreteMargem& margem;
                    const char* ids[3];
                };
                const TMargem margens[] = {
                    {"Tolerancia", d.Tolerancia(), {"AP52", "AP53", "AP54"}},
                    {"MargemGanho", d.MargemGanho(), {"AP55", "AP56", "AP57"}},
                    {"MargemPerda", d.MargemPerda(), {"AP58", "AP59", "AP60"}},
                };
                // All three margin groups are written under the "obj2:" set for Tipo and Base,
                // since GerarProporcao leaves the prefix alone.
                for (const auto& m : margens)
                    GerarProporcao(m.margem, m.grupo, m.ids);
                g.Prefixo = QStringLiteral("adic1:");
                FimGrupo("DiferencaDeFrete");
                g.Prefixo = QStringLiteral("adic:");
                FimGrupo("NotaFiscal");
            }
            FimGrupo("NotasFiscais");
        }
        FimGrupo("Viagens");
    }
}

void TCIOTW_eFrete::GerarImpostos() {
    GerarCamposImpostos(CIOT->AdicionarOperacao().Impostos(), kImpostosOperacao);
}

// Each payment becomes a "Pagamentos" group of its own with no wrapper around the list, so an
// empty list writes nothing.
void TCIOTW_eFrete::GerarPagamentos() {
    const TPagamentoCollection& pagamentos = CIOT->AdicionarOperacao().Pagamentos();
    for (int i = 0; i < pagamentos.Count(); ++i)
        GerarPagamento(pagamentos[i], kFormatoPagamentoOperacao);
}

void TCIOTW_eFrete::GerarContratado() {
    const TPessoa& c = CIOT->AdicionarOperacao().Contratado();
    // Not trimmed: a document of blanks still writes the group.
    if (c.CpfOuCnpj.isEmpty())
        return;
    TPrefixoGuardado guarda(Gerador(), "adic:");
    Grupo("Contratado", "AP85");
    Campo(T::tcStr, "AP86", "CpfOuCnpj", 1, 1, kSempre, c.CpfOuCnpj);
    Campo(T::tcStr, "AP87", "RNTRC", 1, 1, kSempre, c.RNTRC);
    FimGrupo("Contratado");
}

void TCIOTW_eFrete::GerarMotorista() {
    const TMotorista& m = CIOT->AdicionarOperacao().Motorista();
    if (m.CpfOuCnpj.isEmpty())
        return;
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "adic:");
    Grupo("Motorista", "AP88");
    Campo(T::tcStr, "AP89", "CpfOuCnpj", 1, 11, kSempre, m.CpfOuCnpj,
          QStringLiteral("CPF ou CNPJ do Motorista."));
    Campo(T::tcStr, "AP90", "CNH", 1, 11, kSempre, m.CNH);
    // Any number but zero, a negative one included.
    if (m.Celular().Numero != 0) {
        // The phone group needs "obj1:" and its fields "obj:", so the prefix changes on the way in
        // and again on the way out, ending on the "adic:" that closes "Motorista".
        g.Prefixo = QStringLiteral("obj1:");
        Grupo("Celular", "AP91");
        g.Prefixo = QStringLiteral("obj:");
        Campo(T::tcInt, "AP92", "DDD", 1, 2, kSempre, m.Celular().DDD);
        Campo(T::tcInt, "AP38", "Numero", 8, 9, kSempre, m.Celular().Numero);
        g.Prefixo = QStringLiteral("obj1:");
        FimGrupo("Celular");
        g.Prefixo = QStringLiteral("adic:");
    }
    FimGrupo("Motorista");
}

void TCIOTW_eFrete::GerarParte(const TParte& parte) {
    const TPessoa& p = parte.pessoa(CIOT->AdicionarOperacao());
    // A document of blanks counts as missing here, unlike in GerarContratado and GerarMotorista.
    // The test comes before the group is opened, so a skipped party leaves no empty element.
    if (p.CpfOuCnpj.trimmed().isEmpty())
        return;
    // The index comes from the party's address, so parte must be an element of kPartes itself;
    // passing a copy would make the subtraction undefined.
    const int indice = static_cast<int>(&parte - kPartes);
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "obj1:");
    Grupo(parte.grupo, parte.idGrupo);
    g.Prefixo = QStringLiteral("adic:");
    Campo(T::tcStr, parte.idNome, "NomeOuRazaoSocial", 1, 1, kSeInformado, p.NomeOuRazaoSocial);
    Campo(T::tcStr, parte.idCpfOuCnpj, "CpfOuCnpj", parte.cpfMin, parte.cpfMax, kSempre,
          p.CpfOuCnpj);
    GerarEndereco(p.Endereco(), parte.formato);
    Campo(T::tcStr, kIdEMail[indice], "EMail", 1, 1, kSeInformado, p.EMail);
    GerarTelefones(p.Telefones(), parte.formato);
    Campo(T::tcStr, parte.idResponsavel, "ResponsavelPeloPagamento", 1, 1, kSempre,
          Booleano(p.ResponsavelPeloPagamento), L(parte.descricaoResponsavel));
    // Set before the RNTRC test because the closing tag needs "obj1:" whether or not the party has
    // that field; the RNTRC takes the same prefix.
    g.Prefixo = QStringLiteral("obj1:");
    if (parte.idRNTRC)
        Campo(T::tcStr, parte.idRNTRC, "RNTRC", 1, 1, kSeInformado, p.RNTRC);
    FimGrupo(parte.grupo);
}

// Repeats the "Veiculos" group for each vehicle, with the plate alone inside it, and goes back to
// "adic:" before closing so that the next group opens correctly too.
void TCIOTW_eFrete::GerarPlacasAdicionar() {
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "adic:");
    const TVeiculoCollection& veiculos = CIOT->AdicionarOperacao().Veiculos();
    for (int i = 0; i < veiculos.Count(); ++i) {
        Grupo("Veiculos", "AP246");
        g.Prefixo = QStringLiteral("adic1:");
        Campo(T::tcStr, "AP247", "Placa", 1, 7, kSempre, veiculos[i].Placa());
        g.Prefixo = QStringLiteral("adic:");
        FimGrupo("Veiculos");
    }
}

// Puts all messages in one group as repeated "string" elements that share idItem. An empty list
// returns before the group is opened, so the request carries no empty group.
void TCIOTW_eFrete::GerarMensagens(const TMensagemCollection& mensagens, const char* grupo,
                                   const char* id, const char* idItem) {
    if (mensagens.Count() == 0)
        return;
    TPrefixoGuardado guarda(Gerador(), "adic:");
    Grupo(grupo, id);
    for (int i = 0; i < mensagens.Count(); ++i)
        Campo(T::tcStr, idItem, "string", 1, 1, kSempre, mensagens[i].Mensagem);
    FimGrupo(grupo);
}

void TCIOTW_eFrete::GerarObservacoesAoTransportador() {
    GerarMensagens(CIOT->AdicionarOperacao().ObservacoesAoTransportador(),
                   "ObservacoesAoTransportador", "AP208", "AP250");
}

void TCIOTW_eFrete::GerarObservacoesAoCredenciado() {
    GerarMensagens(CIOT->AdicionarOperacao().ObservacoesAoCredenciado(), "ObservacoesAoCredenciado",
                   "AP251", "AP252");
}

void TCIOTW_eFrete::GerarEntregaDocumentacao() {
    const O& o = CIOT->AdicionarOperacao();
    // edNenhum stands for no choice, so the element is left out altogether and no value is
    // converted for it.
    if (o.EntregaDocumentacao == TpEntregaDocumentacao::edNenhum)
        return;
    TPrefixoGuardado guarda(Gerador(), "adic:");
    Campo(T::tcStr, "AP253", "EntregaDocumentacao", 1, 1, kSempre,
          EntregaDocumentacaoToStr(o.EntregaDocumentacao));
}

// Takes only the document of each person, not the name, address or phones that GerarParte writes.
// Its row is masked for TAC_Agregado alone, so for any other trip kind the list being filled
// decides whether the group appears.
void TCIOTW_eFrete::GerarContratantesCargaFracionada() {
    const TPessoaCollection& pessoas = CIOT->AdicionarOperacao().ContratantesCargaFracionada();
    if (pessoas.Count() == 0)
        return;
    TPrefixoGuardado guarda(Gerador(), "adic:");
    Grupo("ContratantesCargaFracionada", "AP216");
    for (int i = 0; i < pessoas.Count(); ++i)
        Campo(T::tcStr, "AP216", "string", 1, 14, kSempre, pessoas[i].CpfOuCnpj);
    FimGrupo("ContratantesCargaFracionada");
}

}  // namespace transport::ciot
