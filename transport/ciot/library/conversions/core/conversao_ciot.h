/*
 * Defines the CIOT enumerations from macro lists, so that one row fixes a member, its ordinal, its
 * name and its code together. The lists are expanded here into the enumerations and again in the
 * .cpp into the lookup tables, which is why the macros stay defined after this header. A row's
 * position is its ordinal, so inserting or reordering rows changes the numbers that the ToInt
 * functions return. The enumerations are stored in a std::uint8_t, so a cast can produce values
 * outside the list, and the conversions from a value have to cope with them.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The CIOT enumerations and their conversions. Each list gives (member, name, code) in ordinal
// order; "name" is the text the request writers use, "code" the text of the INI files (empty
// where the enumeration has none). Three families:
// - value to name: the name at the value's ordinal; empty outside the enumeration;
// - value to code and back: the core's EnumeradoToStr / StrToEnumerado (code to value ignores
//   case and gives the first member with ok false for an unknown code);
// - name to value (StrTo...): exact comparison, EFxException "Valor string inválido para
//   <Tipo>: <texto>" for a text not in the list.

namespace transport::ciot {

// This enumeration and TSchemaCIOT have no names or codes, so they are written out directly
// instead of coming from a list.
enum class TStatusFxCIOT : std::uint8_t {
    stCIOTIdle,
    stCIOTEnviar,
    stCIOTRetEnviar,
    stCIOTEmail,
    stCIOTEnvioWebService
};
// schErro is 0, so a value-initialized variable of this type starts as the error schema.
enum class TSchemaCIOT : std::uint8_t { schErro, schEnviar };
// Stored in INI files by ordinal.
enum class TCIOTIntegradora : std::uint8_t { iNone, ieFrete, iRepom, iPamcard, iANTT };
// Kept by hand: iNone is 0 and iANTT is 4, which makes five. Since the ordinals are stored, a new
// member belongs at the end together with a new count; inserting one earlier would change the
// meaning of files already saved.
inline constexpr int kMembrosCIOTIntegradora = 5;
enum class TVersaoCIOT : std::uint8_t { ve500 };
// ve500 has ordinal 0, so 1 is already outside the enumeration, and the version conversions give 0
// for it.
inline constexpr int kMembrosVersaoCIOT = 1;

// clang-format off
// (member, service name: the stem of the address table's keys)
#define CIOT_LIST_TLayOutCIOT(X) \
    X(LayeFreteLogon, "eFreteLogon", "") \
    X(layeFreteProprietarios, "eFreteProprietarios", "") \
    X(LayeFreteVeiculos, "eFreteVeiculos", "") \
    X(LayeFreteMotoristas, "eFreteMotoristas", "") \
    X(LayeFreteOperacaoTransporte, "eFreteOperacaoTransporte", "") \
    X(LayeFreteFaturamentoTransportadora, "eFreteFaturamentoTransportadora", "") \
    X(LayPamcard, "Pamcard", "") \
    X(LayANTT, "ANTT", "")

// The operation of a request; its text is the member's name without "op".
#define CIOT_LIST_TpOperacao(X) \
    X(opLogin) \
    X(opLogout) \
    X(opGravarProprietario) \
    X(opGravarVeiculo) \
    X(opGravarMotorista) \
    X(opAdicionar) \
    X(opAdicionarViagem) \
    X(opAdicionarPagamento) \
    X(opObterCodigoIOT) \
    X(opObterPdf) \
    X(opRetificar) \
    X(opCancelar) \
    X(opCancelarPagamento) \
    X(opEncerrar) \
    X(opConsultarTipoCarga) \
    X(opAlterarDataLiberacaoPagamento) \
    X(opRegistrarQtdeMercadoriaDesembarque) \
    X(opRegistrarPagamentoQuitacao) \
    X(opIncluirRota) \
    X(opRoteirizar) \
    X(opIncluirCartaoPortador) \
    X(opConsultaViagem) \
    X(opConsultaParcela) \
    X(opConsultarCartao) \
    X(opConsultarConta) \
    X(opConsultarFavorecido) \
    X(opConsultarFrota) \
    X(opConsultarRNTRC) \
    X(opConsultarTAG) \
    X(opPagamentoPedagio) \
    X(opAdicionarTacAgregado) \
    X(opEncerrarTacAgregado) \
    X(opConsultarFreteMinimo) \
    X(opConsultarSituacaoTransportador) \
    X(opConsultarExcecao) \
    X(opConsultarCIOTGerado)

// The codes equal the ordinals, and TipoContaToInt returns the ordinal: tcContaPoupanca is 2 in
// both forms. A row inserted in the middle would separate the two.
#define CIOT_LIST_tpTipoConta(X) \
    X(tcIndefinido, "Indefinido", "0") \
    X(tcContaCorrente, "ContaCorrente", "1") \
    X(tcContaPoupanca, "ContaPoupanca", "2") \
    X(tcContaPagamentos, "ContaPagamentos", "3")
#define CIOT_LIST_tpTipoEmbalagem(X) \
    X(teIndefinido, "Indefinido", "0") \
    X(teBigbag, "Bigbag", "1") \
    X(tePallet, "Pallet", "2") \
    X(teGranel, "Granel", "3") \
    X(teContainer, "Container", "4") \
    X(teSaco, "Saco", "5") \
    X(teCaixa, "Caixa", "6") \
    X(teUnitario, "Unitario", "7") \
    X(teFardo, "Fardo", "8") \
    X(teTanque, "Tanque", "9")
#define CIOT_LIST_TpTipoViagem(X) \
    X(Indefinido, "Indefinido", "0") \
    X(Padrao, "Padrao", "1") \
    X(TAC_Agregado, "TAC_Agregado", "2") \
    X(Frota, "Frota", "3") \
    X(Fracionado, "Fracionado", "4")
#define CIOT_LIST_TpUnidadeDeMedidaDaMercadoria(X) \
    X(umIndefinido, "Indefinido", "0") \
    X(umTonelada, "Tonelada", "1") \
    X(umKg, "Kg", "2")
// The codes start at 1 while the ordinals start at 0, so they differ by one: QuebraIntegral has
// ordinal 2 and code "3". Never cast a numeric code to this type; go through
// CodigoToViagemTipoDeCalculo.
#define CIOT_LIST_TpViagemTipoDeCalculo(X) \
    X(SemQuebra, "SemQuebra", "1") \
    X(QuebraSomenteUltrapassado, "QuebraSomenteUltrapassado", "2") \
    X(QuebraIntegral, "QuebraIntegral", "3")
// The name need not follow the member: tpValorAbsoluto is written as "Absoluto".
#define CIOT_LIST_TpTipoProporcao(X) \
    X(tpNenhum, "Nenhum", "0") \
    X(tpPorcentagem, "Porcentagem", "1") \
    X(tpValorAbsoluto, "Absoluto", "2")
// Codes are one above the ordinals here too: Integral has ordinal 2 and code "3".
#define CIOT_LIST_TpDiferencaFrete(X) \
    X(SemDiferenca, "SemDiferenca", "1") \
    X(SomenteUltrapassado, "SomenteUltrapassado", "2") \
    X(Integral, "Integral", "3")
#define CIOT_LIST_TpDiferencaFreteBaseCalculo(X) \
    X(QuantidadeDesembarque, "QuantidadeDesembarque", "1") \
    X(QuantidadeMenor, "QuantidadeMenor", "2")
// There is no undefined member, and code "0" is not in the list. An unknown code therefore comes
// back as TransferenciaBancaria, a real payment type, and only ok set to false tells the two
// apart.
#define CIOT_LIST_TpTipoPagamento(X) \
    X(TransferenciaBancaria, "TransferenciaBancaria", "1") \
    X(eFRETE, "eFRETE", "2") \
    X(Parceiro, "Parceiro", "3") \
    X(Outros, "Outros", "4") \
    X(DepositoAgendado, "DepositoAgendado", "5")
// As with TpTipoPagamento, the first member is a real category: an unknown code gives
// tcpAdiantamento with ok false, not tcpSemCategoria, whose code is "4".
#define CIOT_LIST_TpTipoCategoriaPagamento(X) \
    X(tcpAdiantamento, "Adiantamento", "1") \
    X(tcpEstadia, "Estadia", "2") \
    X(tcpQuitacao, "Quitacao", "3") \
    X(tcpSemCategoria, "SemCategoria", "4") \
    X(tcpFrota, "Frota", "5")
// edNenhum has a code but an empty name, so its name looks the same as the one for a value outside
// the enumeration.
#define CIOT_LIST_TpEntregaDocumentacao(X) \
    X(edNenhum, "", "0") \
    X(edRedeCredenciada, "RedeCredenciada", "1") \
    X(edCliente, "Cliente", "2")
// These names are used in both directions, by TipoRodadoCIOTToStr and StrToTipoRodadoCIOT, so a
// changed spelling alters what is written and also what is accepted.
#define CIOT_LIST_TpTipoRodado(X) \
    X(trNaoAplicavel, "NaoAplicavel", "0") \
    X(trTruck, "Truck", "1") \
    X(trToco, "Toco", "2") \
    X(trCavalo, "Cavalo", "3")
#define CIOT_LIST_TpTipoCarroceria(X) \
    X(tcNaoAplicavel, "NaoAplicavel", "0") \
    X(tcAberta, "Aberta", "1") \
    X(tcFechadaOuBau, "FechadaOuBau", "2") \
    X(tcGranelera, "Granelera", "3") \
    X(tcPortaContainer, "PortaContainer", "4") \
    X(tcSider, "Sider", "5")
// Only the codes are filled in, so this enumeration has the code conversions and no ToStr
// function.
#define CIOT_LIST_tpTipoPessoa(X) \
    X(tpIndefinido, "", "0") \
    X(tpFisica, "", "1") \
    X(tpJuridica, "", "2")
// Only the names are filled in: the single conversion is StrToTipoProprietario, from name to
// value.
#define CIOT_LIST_TpTipoProprietario(X) \
    X(tpTAC, "TAC", "") \
    X(tpETC, "ETC", "") \
    X(tpCTC, "CTC", "")
#define CIOT_LIST_tpEstadoCIOT(X) \
    X(ecEmViagem, "EmViagem", "") \
    X(ecEncerrado, "Encerrado", "") \
    X(ecCancelado, "Cancelado", "")
// (member, description of the cargo-type choice, code)
#define CIOT_LIST_tpTipoCarga(X) \
    X(tpNaoAplicavel, "", "0") \
    X(tpGranelsolido, "Granel sólido - HML", "1") \
    X(tpGranelLiquido, "Granel líquido - HML", "2") \
    X(tpFrigorificada, "Frigorificada - HML", "3") \
    X(tpConteinerizada, "Conteinerizada - HML", "4") \
    X(tpCargaGeral, "Carga Geral - HML", "5") \
    X(tpNeogranel, "Neogranel - HML", "6") \
    X(tpPerigosaGranelSolido, "Perigosa (granel sólido) - HML", "7") \
    X(tpPerigosaGranelLiquido, "Perigosa (granel líquido) - HML", "8") \
    X(tpPerigosaCargaFrigorificada, "Perigosa (carga frigorificada) - HML", "9") \
    X(tpPerigosaConteinerizada, "Perigosa (conteinerizada) - HML", "10") \
    X(tpPerigosaCargaGeral, "Perigosa (carga geral) - HML", "11") \
    X(tpGranelPressurizada, "Granel pressurizada - HML", "12")
// The codes equal the ordinals, from "0" to "13", and the names are empty. The one conversion is
// from value to code.
#define CIOT_LIST_tpTipoDocumentoPamcard(X) \
    X(tdpNaoAplicavel, "", "0") \
    X(tdpManifesto, "", "1") \
    X(tdpRomaneio, "", "2") \
    X(tdpPlanoViagem, "", "3") \
    X(tdpAWB, "", "4") \
    X(tdpConhecimento, "", "5") \
    X(tdpNotaFiscal, "", "6") \
    X(tdpDocumentoProprioCliente, "", "7") \
    X(tdpNumeroPedido, "", "8") \
    X(tdpOrdemVenda, "", "9") \
    X(tdpNumeroLoad, "", "10") \
    X(tdpOrdemColeta, "", "11") \
    X(tdpAutorizacaoCarregamento, "", "12") \
    X(tdpAutorizacaoSaida, "", "13")

// clang-format on

#define CIOT_ENUM_MEMBER(m, nome, codigo) m,
// Pastes the type's name onto CIOT_LIST_, so the list must be spelled exactly like the type,
// including the case of the first letter (tpTipoConta, but TpTipoViagem). Only the member of each
// row is used: TpTipoProporcao becomes tpNenhum, tpPorcentagem, tpValorAbsoluto, numbered 0 to 2.
#define CIOT_DECLARE_ENUM(Type) \
    enum class Type : std::uint8_t { CIOT_LIST_##Type(CIOT_ENUM_MEMBER) };

CIOT_DECLARE_ENUM(TLayOutCIOT)
CIOT_DECLARE_ENUM(tpTipoConta)
CIOT_DECLARE_ENUM(tpTipoEmbalagem)
CIOT_DECLARE_ENUM(TpTipoViagem)
CIOT_DECLARE_ENUM(TpUnidadeDeMedidaDaMercadoria)
CIOT_DECLARE_ENUM(TpViagemTipoDeCalculo)
CIOT_DECLARE_ENUM(TpTipoProporcao)
CIOT_DECLARE_ENUM(TpDiferencaFrete)
CIOT_DECLARE_ENUM(TpDiferencaFreteBaseCalculo)
CIOT_DECLARE_ENUM(TpTipoPagamento)
CIOT_DECLARE_ENUM(TpTipoCategoriaPagamento)
CIOT_DECLARE_ENUM(TpEntregaDocumentacao)
CIOT_DECLARE_ENUM(TpTipoRodado)
CIOT_DECLARE_ENUM(TpTipoCarroceria)
CIOT_DECLARE_ENUM(tpTipoPessoa)
CIOT_DECLARE_ENUM(TpTipoProprietario)
CIOT_DECLARE_ENUM(tpEstadoCIOT)
CIOT_DECLARE_ENUM(tpTipoCarga)
CIOT_DECLARE_ENUM(tpTipoDocumentoPamcard)

#define CIOT_OPERACAO_MEMBER(m) m,
enum class TpOperacao : std::uint8_t { CIOT_LIST_TpOperacao(CIOT_OPERACAO_MEMBER) };
// Must match the number of rows in CIOT_LIST_TpOperacao, which the compiler does not check here.
// IntToTpOperacao takes it as its upper bound, so a count left too low would make it reject the
// last operations.
inline constexpr int kMembrosTpOperacao = 36;

// Converted to their ordinal numbers only.
enum class tpTipoChavePix : std::uint8_t {
    // The ordinal is what TipoChavePixToInt returns, so the order of these members is part of the
    // interface: cpIndefinido is 0 and cpAleatoria is 4.
    cpIndefinido,
    cpCPFCNPJ,
    cpEmail,
    cpTelefone,
    cpAleatoria
};
enum class tpTipoOperacaoPamcard : std::uint8_t { topIndefinido, topLotacao, topFracionada };
// There is no undefined member: 0 already means ipVista, which is also what a value-initialized
// variable holds.
enum class tpIndicadorPagamentoPamcard : std::uint8_t { ipVista, ipPrazo };

QString LayOutCIOTToServico(TLayOutCIOT value);
// ve500: 5 (5.00); any other value 0.
int VersaoCIOTToInt(TVersaoCIOT value);
double VersaoCIOTToDbl(TVersaoCIOT value);

int TpOperacaoToInt(TpOperacao value);
// 0 to 35; EFxException "Valor inteiro inválido para TpOperacao: <n>" otherwise.
TpOperacao IntToTpOperacao(int value);
// Gives "ObterPdf" for opObterPdf, and an empty string for an ordinal above 35, where
// IntToTpOperacao would raise.
QString TpOperacaoToStr(TpOperacao value);

// Value to name.
QString TipoContaToStr(tpTipoConta value);
QString TipoEmbalagemToStr(tpTipoEmbalagem value);
QString TipoViagemToStr(TpTipoViagem value);
// The name has CIOT in it, but the matching code functions are TipoPagamentoToCodigo and
// CodigoToTipoPagamento.
QString TipoPagamentoCIOTToStr(TpTipoPagamento value);
QString UnidadeDeMedidaToStr(TpUnidadeDeMedidaDaMercadoria value);
QString ViagemTipoDeCalculoToStr(TpViagemTipoDeCalculo value);
QString TipoProporcaoToStr(TpTipoProporcao value);
QString DiferencaFreteToStr(TpDiferencaFrete value);
QString DiferencaFreteBaseCalculoToStr(TpDiferencaFreteBaseCalculo value);
QString TipoCategoriaPagamentoToStr(TpTipoCategoriaPagamento value);
// Empty for edNenhum as well as for a value outside the enumeration.
QString EntregaDocumentacaoToStr(TpEntregaDocumentacao value);
QString TipoRodadoCIOTToStr(TpTipoRodado value);
QString TipoCarroceriaCIOTToStr(TpTipoCarroceria value);

// Name to value, exact; raising.
TpTipoRodado StrToTipoRodadoCIOT(const QString& s);
// Needs the whole name as listed: "FechadaOuBau" is accepted and "Bau" raises.
TpTipoCarroceria StrToTipoCarroceriaCIOT(const QString& s);
TpTipoProprietario StrToTipoProprietario(const QString& s);
// The exception's message spells the type as TpEstadoCIOT, with a capital T.
tpEstadoCIOT StrToEstadoCIOT(const QString& s);

// Value to code and back.
#define CIOT_DECLARE_CODIGO(Type, Nome) \
    QString Nome##ToCodigo(Type value); \
    Type CodigoTo##Nome(bool& ok, const QString& s);

// ok is an output that reports whether the code was found. Test it before using the result,
// because an unknown code still returns a valid-looking first member.
CIOT_DECLARE_CODIGO(tpTipoConta, TipoConta)
CIOT_DECLARE_CODIGO(tpTipoEmbalagem, TipoEmbalagem)
CIOT_DECLARE_CODIGO(TpTipoViagem, TipoViagem)
CIOT_DECLARE_CODIGO(TpTipoPagamento, TipoPagamento)
CIOT_DECLARE_CODIGO(TpUnidadeDeMedidaDaMercadoria, UnidadeDeMedida)
CIOT_DECLARE_CODIGO(TpViagemTipoDeCalculo, ViagemTipoDeCalculo)
CIOT_DECLARE_CODIGO(TpTipoProporcao, TipoProporcao)
CIOT_DECLARE_CODIGO(TpDiferencaFrete, DiferencaFrete)
CIOT_DECLARE_CODIGO(TpDiferencaFreteBaseCalculo, DiferencaFreteBaseCalculo)
CIOT_DECLARE_CODIGO(TpTipoCategoriaPagamento, TipoCategoriaPagamento)
CIOT_DECLARE_CODIGO(TpEntregaDocumentacao, EntregaDocumentacao)
CIOT_DECLARE_CODIGO(TpTipoRodado, TipoRodado)
CIOT_DECLARE_CODIGO(TpTipoCarroceria, TipoCarroceria)
CIOT_DECLARE_CODIGO(tpTipoPessoa, TipoPessoa)
CIOT_DECLARE_CODIGO(tpTipoCarga, TipoCarga)

// The cargo type's code ("0" to "12") and back, exact; raising "... para tpTipoCarga: ...".
QString TipoCargaToStr(tpTipoCarga value);
// Compares text, not numbers: "7" gives tpPerigosaGranelSolido, while "07" and "13" raise.
// CodigoToTipoCarga reads the same codes but reports an unknown one through ok.
tpTipoCarga StrToTipoCarga(const QString& s);
// The descriptions of the cargo-type choice, in ordinal order (the first one empty).
QStringList TipoCargaDescricoes();
// The text at the value's position in TipoCargaDescricoes, so a selected index and an ordinal are
// interchangeable.
QString TipoCargaToDescricao(tpTipoCarga value);

// Gives the code, "0" to "13", and an empty string for a value outside the enumeration.
QString TipoDocumentoPamcardToStr(tpTipoDocumentoPamcard value);

// This and the three functions below return the bare ordinal without a range check, so a value
// made by a cast passes through unchanged.
int TipoContaToInt(tpTipoConta value);
int TipoChavePixToInt(tpTipoChavePix value);
int TipoOperacaoPamcardToInt(tpTipoOperacaoPamcard value);
int IndicadorPagamentoPamcardToInt(tpIndicadorPagamentoPamcard value);

}  // namespace transport::ciot
