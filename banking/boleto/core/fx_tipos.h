/*
 * Defines the small enumerations that titles, beneficiary and layouts share. They are unscoped
 * with int underneath, so the enumerators stand directly in the namespace and need prefixes to
 * stay distinct, and they convert to int by themselves. Their order fixes their values, so code
 * that indexes or casts by value depends on it.
 */
#pragma once

namespace banking {

// Kinds used by the titles, the beneficiary and the layouts, numbered from 0 in this order.

enum TFxLayoutRemessa : int { c400, c240 };

enum TFxTipoDesconto : int {
    tdNaoConcederDesconto,
    tdValorFixoAteDataInformada,
    tdPercentualAteDataInformada,
    tdValorAntecipacaoDiaCorrido,
    tdValorAntecipacaoDiaUtil,
    tdPercentualSobreValorNominalDiaCorrido,
    tdPercentualSobreValorNominalDiaUtil,
    tdCancelamentoDesconto
};

// Zero is cjValorDia, not the exempt kind, which is 2; a zeroed value therefore does not mean "no
// interest". The fine kinds below follow the same pattern.
enum TFxCodigoJuros : int { cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria };

enum TFxCodigoMulta : int { cmValorFixo, cmPercentual, cmIsento };

enum TFxCodigoDesconto : int { cdSemDesconto, cdValorFixo, cdPercentual };

// cnNegativarUteis stands last, at 7, and not beside cnNegativar at 4, so a range of values does
// not pick out the cnNegativar kinds.
enum TFxCodigoNegativacao : int {
    cnNenhum,
    cnProtestarCorrido,
    cnProtestarUteis,
    cnNaoProtestar,
    cnNegativar,
    cnNaoNegativar,
    cnCancelamento,
    cnNegativarUteis
};

enum TFxCarteiraEnvio : int { tceCedente, tceBanco, tceBancoEmail };

enum TFxAceiteTitulo : int { atSim, atNao };

enum TFxTipoImpressao : int { tipCarne, tipNormal };

enum TFxTipoDiasIntrucao : int { diCorridos, diUteis };

// The first four are the characteristics that the CNAB 400 return reads as codes 1 to 4, so the
// value is one less than the code there: code 4 is tcDescontada, value 3.
enum TFxCaracTitulo : int {
    tcSimples,
    tcVinculada,
    tcCaucionada,
    tcDescontada,
    tcVendor,
    tcDireta,
    tcSimplesRapComReg,
    tcCaucionadaRapComReg,
    tcDiretaEspecial
};

// The beneficiary uses only pFisica and pJuridica.
enum TFxPessoa : int { pFisica, pJuridica, pOutras, pNenhum };
using TFxPessoaCedente = TFxPessoa;

enum TFxTipoCarteira : int { tctSimples, tctRegistrada, tctEletronica };

// Shares the prefix `tb` with the distribution kinds below, so a new name must be unique across
// both.
enum TFxResponEmissao : int {
    tbCliEmite,
    tbBancoEmite,
    tbBancoReemite,
    tbBancoNaoReemite,
    tbBancoPreEmite
};

enum TFxIdentDistribuicao : int { tbBancoDistribui, tbClienteDistribui };

enum TTipo_Pagamento : int {
    tpAceita_Qualquer_Valor,
    tpAceita_Valores_entre_Minimo_Maximo,
    tpNao_Aceita_Valor_Divergente,
    tpSomente_Valor_Minimo
};

// Zero is tchNenhuma, so a zeroed value reads as no key.
enum TFxPIXTipoChave : int { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

enum TFxComplementoOcorrenciaOutrosDados : int {
    TCompDesconto,
    TCompJurosDia,
    TCompDescontoDiasAntecipacao,
    TCompDataLimiteDesconto,
    TCompCancelaProtestoAutomatico,
    TCompCarteiraCobranca,
    TCompCancelaNegativacaoAutomatica
};

}  // namespace banking
