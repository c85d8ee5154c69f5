#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The CIOT enumerations and their conversions. A member's name is the text the request writers
// use, its code the text of the INI files (empty where the enumeration has none); each
// enumeration's table lists them in ordinal order. Three families:
// - value to name: the name at the value's ordinal; empty outside the enumeration;
// - value to code and back: the core's EnumeradoToStr / StrToEnumerado (code to value ignores
//   case and gives the first member with ok false for an unknown code);
// - name to value (StrTo...): exact comparison, EFxException "Valor string inválido para
//   <Tipo>: <texto>" for a text not in the list.

namespace transport::ciot {

enum class TStatusFxCIOT : std::uint8_t {
    stCIOTIdle,
    stCIOTEnviar,
    stCIOTRetEnviar,
    stCIOTEmail,
    stCIOTEnvioWebService
};
enum class TSchemaCIOT : std::uint8_t { schErro, schEnviar };
// Stored in INI files by ordinal.
enum class TCIOTIntegradora : std::uint8_t { iNone, ieFrete, iRepom, iPamcard, iANTT };
inline constexpr int kMembrosCIOTIntegradora = 5;
enum class TVersaoCIOT : std::uint8_t { ve500 };
inline constexpr int kMembrosVersaoCIOT = 1;

// An enumeration of one byte and the text of its members, from which the conversions take each
// member's name (the member's own without its prefix) and code (its ordinal counted from the
// enumeration's first code), both in conversao_ciot.cpp.
#define CIOT_ENUM(Type, ...)                        \
    enum class Type : std::uint8_t { __VA_ARGS__ }; \
    inline constexpr const char* kTextoMembros##Type = #__VA_ARGS__;

// The service name of a layout is the stem of the address table's keys.
CIOT_ENUM(TLayOutCIOT, LayeFreteLogon, layeFreteProprietarios, LayeFreteVeiculos,
          LayeFreteMotoristas, LayeFreteOperacaoTransporte, LayeFreteFaturamentoTransportadora,
          LayPamcard, LayANTT)
// The operation of a request; its text is the member's name without "op".
CIOT_ENUM(TpOperacao, opLogin, opLogout, opGravarProprietario, opGravarVeiculo, opGravarMotorista,
          opAdicionar, opAdicionarViagem, opAdicionarPagamento, opObterCodigoIOT, opObterPdf,
          opRetificar, opCancelar, opCancelarPagamento, opEncerrar, opConsultarTipoCarga,
          opAlterarDataLiberacaoPagamento, opRegistrarQtdeMercadoriaDesembarque,
          opRegistrarPagamentoQuitacao, opIncluirRota, opRoteirizar, opIncluirCartaoPortador,
          opConsultaViagem, opConsultaParcela, opConsultarCartao, opConsultarConta,
          opConsultarFavorecido, opConsultarFrota, opConsultarRNTRC, opConsultarTAG,
          opPagamentoPedagio, opAdicionarTacAgregado, opEncerrarTacAgregado, opConsultarFreteMinimo,
          opConsultarSituacaoTransportador, opConsultarExcecao, opConsultarCIOTGerado)
inline constexpr int kMembrosTpOperacao = 36;
CIOT_ENUM(tpTipoConta, tcIndefinido, tcContaCorrente, tcContaPoupanca, tcContaPagamentos)
CIOT_ENUM(tpTipoEmbalagem, teIndefinido, teBigbag, tePallet, teGranel, teContainer, teSaco, teCaixa,
          teUnitario, teFardo, teTanque)
CIOT_ENUM(TpTipoViagem, Indefinido, Padrao, TAC_Agregado, Frota, Fracionado)
CIOT_ENUM(TpUnidadeDeMedidaDaMercadoria, umIndefinido, umTonelada, umKg)
CIOT_ENUM(TpViagemTipoDeCalculo, SemQuebra, QuebraSomenteUltrapassado, QuebraIntegral)
// tpValorAbsoluto is named "Absoluto".
CIOT_ENUM(TpTipoProporcao, tpNenhum, tpPorcentagem, tpValorAbsoluto)
CIOT_ENUM(TpDiferencaFrete, SemDiferenca, SomenteUltrapassado, Integral)
CIOT_ENUM(TpDiferencaFreteBaseCalculo, QuantidadeDesembarque, QuantidadeMenor)
CIOT_ENUM(TpTipoPagamento, TransferenciaBancaria, eFRETE, Parceiro, Outros, DepositoAgendado)
CIOT_ENUM(TpTipoCategoriaPagamento, tcpAdiantamento, tcpEstadia, tcpQuitacao, tcpSemCategoria,
          tcpFrota)
// edNenhum has no name.
CIOT_ENUM(TpEntregaDocumentacao, edNenhum, edRedeCredenciada, edCliente)
CIOT_ENUM(TpTipoRodado, trNaoAplicavel, trTruck, trToco, trCavalo)
CIOT_ENUM(TpTipoCarroceria, tcNaoAplicavel, tcAberta, tcFechadaOuBau, tcGranelera, tcPortaContainer,
          tcSider)
CIOT_ENUM(tpTipoPessoa, tpIndefinido, tpFisica, tpJuridica)
CIOT_ENUM(TpTipoProprietario, tpTAC, tpETC, tpCTC)
CIOT_ENUM(tpEstadoCIOT, ecEmViagem, ecEncerrado, ecCancelado)
// Named by the descriptions of the cargo-type choice.
CIOT_ENUM(tpTipoCarga, tpNaoAplicavel, tpGranelsolido, tpGranelLiquido, tpFrigorificada,
          tpConteinerizada, tpCargaGeral, tpNeogranel, tpPerigosaGranelSolido,
          tpPerigosaGranelLiquido, tpPerigosaCargaFrigorificada, tpPerigosaConteinerizada,
          tpPerigosaCargaGeral, tpGranelPressurizada)
CIOT_ENUM(tpTipoDocumentoPamcard, tdpNaoAplicavel, tdpManifesto, tdpRomaneio, tdpPlanoViagem,
          tdpAWB, tdpConhecimento, tdpNotaFiscal, tdpDocumentoProprioCliente, tdpNumeroPedido,
          tdpOrdemVenda, tdpNumeroLoad, tdpOrdemColeta, tdpAutorizacaoCarregamento,
          tdpAutorizacaoSaida)

// Converted to their ordinal numbers only.
enum class tpTipoChavePix : std::uint8_t {
    cpIndefinido,
    cpCPFCNPJ,
    cpEmail,
    cpTelefone,
    cpAleatoria
};
enum class tpTipoOperacaoPamcard : std::uint8_t { topIndefinido, topLotacao, topFracionada };
enum class tpIndicadorPagamentoPamcard : std::uint8_t { ipVista, ipPrazo };

QString LayOutCIOTToServico(TLayOutCIOT value);
// ve500: 5 (5.00); any other value 0.
int VersaoCIOTToInt(TVersaoCIOT value);
double VersaoCIOTToDbl(TVersaoCIOT value);

int TpOperacaoToInt(TpOperacao value);
// 0 to 35; EFxException "Valor inteiro inválido para TpOperacao: <n>" otherwise.
TpOperacao IntToTpOperacao(int value);
QString TpOperacaoToStr(TpOperacao value);

// Value to name.
QString TipoContaToStr(tpTipoConta value);
QString TipoEmbalagemToStr(tpTipoEmbalagem value);
QString TipoViagemToStr(TpTipoViagem value);
QString TipoPagamentoCIOTToStr(TpTipoPagamento value);
QString UnidadeDeMedidaToStr(TpUnidadeDeMedidaDaMercadoria value);
QString ViagemTipoDeCalculoToStr(TpViagemTipoDeCalculo value);
QString TipoProporcaoToStr(TpTipoProporcao value);
QString DiferencaFreteToStr(TpDiferencaFrete value);
QString DiferencaFreteBaseCalculoToStr(TpDiferencaFreteBaseCalculo value);
QString TipoCategoriaPagamentoToStr(TpTipoCategoriaPagamento value);
QString EntregaDocumentacaoToStr(TpEntregaDocumentacao value);
QString TipoRodadoCIOTToStr(TpTipoRodado value);
QString TipoCarroceriaCIOTToStr(TpTipoCarroceria value);

// Name to value, exact; raising.
TpTipoRodado StrToTipoRodadoCIOT(const QString& s);
TpTipoCarroceria StrToTipoCarroceriaCIOT(const QString& s);
TpTipoProprietario StrToTipoProprietario(const QString& s);
tpEstadoCIOT StrToEstadoCIOT(const QString& s);

// Value to code and back.
#define CIOT_DECLARE_CODIGO(Type, Nome) \
    QString Nome##ToCodigo(Type value); \
    Type CodigoTo##Nome(bool& ok, const QString& s);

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
tpTipoCarga StrToTipoCarga(const QString& s);
// The descriptions of the cargo-type choice, in ordinal order (the first one empty).
QStringList TipoCargaDescricoes();
QString TipoCargaToDescricao(tpTipoCarga value);

QString TipoDocumentoPamcardToStr(tpTipoDocumentoPamcard value);

int TipoContaToInt(tpTipoConta value);
int TipoChavePixToInt(tpTipoChavePix value);
int TipoOperacaoPamcardToInt(tpTipoOperacaoPamcard value);
int IndicadorPagamentoPamcardToInt(tpIndicadorPagamentoPamcard value);

}  // namespace transport::ciot
