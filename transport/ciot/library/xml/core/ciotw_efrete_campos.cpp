// The elements that the e-Frete transport-operation request shares with its trip, payment and
// closing requests: of the trips, of their notes and of the payments, each with how the
// transport operation and how the trip request write it (the closing writes a leading part of
// the trip request's ones under its own prefix).

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_comum.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_formatos.h"

namespace transport::ciot::efrete {

namespace {

// Holds constant tables that describe how trips, notes and payments become XML elements, and hands
// them out as spans. Each row pairs a tag and type with a function that reads the value from the
// source item, and with two usages, one for the transport operation and one for the trip request.
// The writer's Campo template picks the usage by its daOperacao argument and passes the value to
// the generator. A usage of kNao has a null identifier, on which Campo returns before it changes
// the prefix or reads the value. For notes and payments, row order is output order.
constexpr TUsoCampo kNao = {nullptr, nullptr, 0, 0, 0};

// (tag, type, value, transport operation, trip request); the trip's fields take the prefix in
// force.
#define EF_VIAGEM(expr) [](const TViagemCollectionItem& v) -> QVariant { return expr; }
// clang-format off
const TCampoViagem kCamposViagem[] = {
    {"DocumentoViagem", T::tcStr, EF_VIAGEM(v.DocumentoViagem),
     {nullptr, "AP17", 1, 1, kSempre}, {nullptr, "AP13", 1, 1, kSeInformado}},
    {"CodigoMunicipioOrigem", T::tcInt, EF_VIAGEM(v.CodigoMunicipioOrigem),
     {nullptr, "AP18", 1, 7, kSeInformado}, {nullptr, "AP14", 1, 7, kSempre}},
    {"CodigoMunicipioDestino", T::tcInt, EF_VIAGEM(v.CodigoMunicipioDestino),
     {nullptr, "AP19", 1, 7, kSeInformado}, {nullptr, "AP15", 1, 7, kSempre}},
    {"CepOrigem", T::tcStr, EF_VIAGEM(v.CepOrigem),
     {nullptr, "AP20", 1, 1, kSeInformado}, {nullptr, "AP16", 1, 1, kSeInformado}},
    {"CepDestino", T::tcStr, EF_VIAGEM(v.CepDestino),
     {nullptr, "AP21", 1, 1, kSeInformado}, {nullptr, "AP17", 1, 1, kSeInformado}},
    // The trip request writes the distance after the notes.
    {"DistanciaPercorrida", T::tcInt, EF_VIAGEM(v.DistanciaPercorrida),
     {nullptr, "AP22", 1, 7, kSempre}, kNao},
    {"LatitudeOrigem", T::tcDe6, EF_VIAGEM(v.LatitudeOrigem),
     {nullptr, "AP22", 1, 1, kSeInformado}, {nullptr, "AP17", 1, 1, kSeInformado}},
    {"LongitudeOrigem", T::tcDe6, EF_VIAGEM(v.LongitudeOrigem),
     {nullptr, "AP22", 1, 1, kSeInformado}, {nullptr, "AP17", 1, 1, kSeInformado}},
    {"LatitudeDestino", T::tcDe6, EF_VIAGEM(v.LatitudeDestino),
     {nullptr, "AP22", 1, 1, kSeInformado}, {nullptr, "AP17", 1, 1, kSeInformado}},
    {"LongitudeDestino", T::tcDe6, EF_VIAGEM(v.LongitudeDestino),
     {nullptr, "AP22", 1, 1, kSeInformado}, {nullptr, "AP17", 1, 1, kSeInformado}},
};
// clang-format on
#undef EF_VIAGEM

// The unloaded quantity only in the closing, after the loaded one.
#define EF_NOTA(expr) [](const TNotaFiscalCollectionItem& n) -> QVariant { return expr; }
// clang-format off
const TCampoNota kCamposNota[] = {
    {"Numero", T::tcStr, EF_NOTA(n.Numero),
     {"adic1:", "AP38", 1, 1, kSempre}, {"adic:", "AP39", 1, 1, kSeInformado}},
    {"Serie", T::tcStr, EF_NOTA(n.Serie),
     {"adic1:", "AP39", 1, 1, kSempre}, {"adic:", "AP40", 1, 1, kSeInformado}},
    {"CnpjEmissor", T::tcStr, EF_NOTA(n.CnpjEmissor),
     {"adic1:", "AP39", 1, 14, kSeInformado}, kNao},
    {"Data", T::tcDatHor, EF_NOTA(DataHora(n.Data)),
     {"adic1:", "AP40", 1, 1, kSeInformado}, {"adic:", "AP41", 1, 1, kSempre}},
    {"ValorTotal", T::tcDe2, EF_NOTA(n.ValorTotal),
     {"adic1:", "AP41", 1, 1, kSempre}, {"adic:", "AP42", 1, 1, kSempre}},
    {"ValorDaMercadoriaPorUnidade", T::tcDe4, EF_NOTA(n.ValorDaMercadoriaPorUnidade),
     {"adic1:", "AP42", 1, 1, kSempre}, {"adic:", "AP43", 1, 1, kSempre}},
    {"CodigoNCMNaturezaCarga", T::tcInt, EF_NOTA(n.CodigoNCMNaturezaCarga),
     {"adic1:", "AP43", 1, 4, kSempre}, {"adic:", "AP44", 1, 4, kSempre}},
    {"DescricaoDaMercadoria", T::tcStr, EF_NOTA(n.DescricaoDaMercadoria),
     {"adic1:", "AP44", 1, 1, kSeInformado}, {"adic:", "AP45", 1, 1, kSeInformado}},
    {"UnidadeDeMedidaDaMercadoria", T::tcStr,
     EF_NOTA(UnidadeDeMedidaToStr(n.UnidadeDeMedidaDaMercadoria)),
     {"adic1:", "AP45", 1, 1, kSempre}, {"obj:", "AP46", 1, 1, kSempre}},
    {"TipoDeCalculo", T::tcStr, EF_NOTA(ViagemTipoDeCalculoToStr(n.TipoDeCalculo)),
     {"adic1:", "AP46", 1, 1, kSempre}, {"obj:", "AP47", 1, 1, kSempre}},
    {"ValorDoFretePorUnidadeDeMercadoria", T::tcDe4,
     EF_NOTA(n.ValorDoFretePorUnidadeDeMercadoria),
     {"adic1:", "AP47", 1, 1, kSeInformado}, {"adic:", "AP48", 1, 1, kSempre}},
    {"QuantidadeDaMercadoriaNoEmbarque", T::tcDe5, EF_NOTA(n.QuantidadeDaMercadoriaNoEmbarque),
     {"adic1:", "AP48", 1, 1, kSempre}, {"adic:", "AP49", 1, 1, kSempre}},
    {"QuantidadeDaMercadoriaNoDesembarque", T::tcDe5,
     EF_NOTA(n.QuantidadeDaMercadoriaNoDesembarque),
     kNao, {"enc:", "AP49", 1, 1, kSempre}, "", true},
};
// clang-format on
#undef EF_NOTA

// Before the bank group (the closing: up to the payment type) and after it (the closing: the
// additional information only).
#define EF_PAG(expr) [](const TPagamentoCollectionItem& p) -> QVariant { return expr; }
// clang-format off
const TCampoPagamento kCamposPagamentoAntes[] = {
    {"IdPagamentoCliente", T::tcStr, EF_PAG(p.IdPagamentoCliente),
     {"adic:", "AP72", 1, 1, kSempre}, {"adic:", "AP69", 1, 1, kSeInformado}, kDescIdPagamento},
    {"DataDeLiberacao", T::tcDatHor, EF_PAG(DataHora(p.DataDeLiberacao)),
     {"adic:", "AP73", 1, 1, kSempre}, {"adic:", "AP70", 1, 1, kSempre}, kDescDataLiberacao},
    {"Valor", T::tcDe2, EF_PAG(p.Valor),
     {"adic:", "AP74", 1, 1, kSempre}, {"adic:", "AP71", 1, 1, kSempre}, kDescValor},
    {"TipoPagamento", T::tcStr, EF_PAG(TipoPagamentoCIOTToStr(p.TipoPagamento)),
     {"obj2:", "AP75", 1, 1, kSempre}, {"obj2:", "AP72", 1, 1, kSempre}, kDescTipoPagamento},
    {"Categoria", T::tcStr, EF_PAG(TipoCategoriaPagamentoToStr(p.Categoria)),
     {"obj2:", "AP76", 1, 1, kSempre}, {"obj2:", "AP73", 1, 1, kSempre}, kDescCategoria},
    {"Documento", T::tcStr, EF_PAG(p.Documento),
     {"adic:", "AP77", 1, 1, kSempre}, {"adic:", "AP74", 1, 1, kSeInformado}, kDescDocumento},
    {"IndicadorPagamento", T::tcStr, EF_PAG(p.IndicadorPagamento),
     {"adic:", "AP77", 1, 1, kSempre}, {"adic:", "AP74", 1, 1, kSempre}, kDescIndicador},
    {"CpfCnpjCreditado", T::tcStr, EF_PAG(p.CpfCnpjCreditado),
     {"adic:", "AP77", 1, 1, kSempre}, {"adic:", "AP74", 1, 1, kSempre}, kDescCreditado},
    {"NumeroParcela", T::tcInt, EF_PAG(p.NumeroParcela),
     {"adic:", "AP77", 1, 1, kSeInformado}, {"adic:", "AP74", 1, 1, kSeInformado}, kDescParcela},
    {"CodigoPagamento", T::tcStr, EF_PAG(p.CodigoPagamento),
     {"adic:", "AP77", 1, 1, kSeInformado}, kNao, "Campo em validação pela ANTT."},
};
// InformacaoAdicional has to stay the first row, because the closing takes only a leading part of
// this table and a row put above it would shift that part. The key type is written as the stored
// text, with no conversion from an enum such as TipoPagamento gets. ValorChavePix is bounded to 77
// characters and IdentificadorPix to 32, alike in both usages.
const TCampoPagamento kCamposPagamentoDepois[] = {
    {"InformacaoAdicional", T::tcStr, EF_PAG(p.InformacaoAdicional),
     {"adic:", "AP83", 1, 1, kSeInformado}, {"adic:", "AP80", 1, 1, kSeInformado}},
    {"TipoChavePix", T::tcStr, EF_PAG(p.TipoChavePix),
     {"adic:", "AP83", 1, 1, kSeInformado}, {"adic:", "AP80", 1, 1, kSeInformado}},
    {"ValorChavePix", T::tcStr, EF_PAG(p.ValorChavePix),
     {"adic:", "AP83", 1, 77, kSeInformado}, {"adic:", "AP80", 1, 77, kSeInformado}},
    {"IdentificadorPix", T::tcStr, EF_PAG(p.IdentificadorPix),
     {"adic:", "AP83", 1, 32, kSeInformado}, {"adic:", "AP80", 1, 32, kSeInformado}},
};
// clang-format on
#undef EF_PAG

}  // namespace

// Every row here has a null prefix in both usages, so Campo leaves Gerador().Prefixo as it finds
// it: the caller must set the right prefix first or pass one. The transport operation writes all
// ten rows; the trip usage drops DistanciaPercorrida through kNao and so writes nine.
std::span<const TCampoViagem> CamposViagem() {
    // The span takes its length from the array, so a new row needs no count changed, and the
    // array's static storage keeps the view valid for the whole run.
    return kCamposViagem;
}

// Of the 13 rows, the transport operation writes 12, as the unloaded quantity is kNao there. With
// the trip usage CnpjEmissor drops out instead, and the unloaded quantity depends on the row's
// desembarque flag, which GerarCamposNota checks. Rows set their own prefix and do not put the old
// one back, so the caller must set it again before closing its group.
std::span<const TCampoNota> CamposNota() {
    return kCamposNota;
}

// The transport operation writes ten rows and the trip usage nine, without CodigoPagamento. Unless
// the caller passes a prefix, TipoPagamento and Categoria switch the generator to "obj2:" and
// Documento switches it back to "adic:", so each row needs its prefix stated even when its
// neighbour has the same one.
std::span<const TCampoPagamento> CamposPagamentoAntes() {
    return kCamposPagamentoAntes;
}

// GerarPagamento walks these rows once the bank group, if there is one, has been closed. They
// stand apart from the earlier rows only because that group has to come between the two runs of
// fields.
std::span<const TCampoPagamento> CamposPagamentoDepois() {
    return kCamposPagamentoDepois;
}

}  // namespace transport::ciot::efrete
