// Banco Sofisa through Itaú: Sofisa's CNAB 400 remittance over Itaú's slips, the return read
// by Itaú's reader under 637 with Sofisa's codes and reasons.
#include "banking/sofisa/core/fx_banco_sofisa_itau.h"

#include <algorithm>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sofisa/core/fx_sofisa_cnab400.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

// The shared table with the bank's own rows (its hyphens, 28 and the monthly fees by kind); an
// unknown code is another occurrence, of no text.
const TabelaOcorrenciasCip400& Ocorrencias() {
    static constexpr OcorrenciaCip400 kProprias[] = {
        {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
        {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
        {16, toRetornoInstrucaoRejeitada, "16-Instrução Rejeitada"},
        {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas – Correspondentes"},
        {40, toRetornoTarifaDeRelacaoDasLiquidacoes,
         "40-Tarifa de Entrada (debitada na Liquidação)"},
        {96, toRetornoDebitoMensalTarifasOutrasInstrucoes,
         "96-Tarifa Sobre Instruções – Mês anterior"},
        {97, toRetornoTarifaMensalBaixasCarteira, "97-Tarifa Sobre Baixas – Mês Anterior"},
        {98, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
         "98-Tarifa Sobre Entradas – Mês Anterior"},
    };
    static const TabelaOcorrenciasCip400 tabela(kProprias, toRetornoOutrasOcorrencias, nullptr);
    return tabela;
}

constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
                                           {"RC", "05"}, {"AP", "08"}, {"DS", "12"}, {"99", "99"}};

// The bank number the reader runs under, put back afterwards, also on a failure.
class NumeroDeLeitura {
public:
    NumeroDeLeitura(int& numero, int durante) : numero_(numero), antes_(numero) {
        numero_ = durante;
    }
    ~NumeroDeLeitura() { numero_ = antes_; }
    NumeroDeLeitura(const NumeroDeLeitura&) = delete;
    NumeroDeLeitura& operator=(const NumeroDeLeitura&) = delete;

private:
    int& numero_;
    int antes_;
};

}  // namespace

TFxBancoSofisaItau::TFxBancoSofisaItau(TFxBanco* AOwner) : TFxFormaSofisa<TFxBancoItau>(AOwner) {
    fpNome = QStringLiteral("BANCO SOFISA SA");
    fpNumeroCorrespondente = 637;
}

void RegistrarLayoutSofisaItau() {
    RegistrarLayout(cobBancoSofisaItau,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoSofisaItau>(dono); });
}

// The detail "1" always carries the NF-e key (zeros without one): 444 characters.
int TFxBancoSofisaItau::TamanhoEsperadoRegistro(QStringView registro) const {
    return registro.startsWith(QChar('1')) ? 444 : 400;
}

void TFxBancoSofisaItau::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    if (titulo.Carteira().trimmed().toInt() != 109) {
        throw EFxBoleto(QStringLiteral(
            "Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
    }
    // A protest goes as instruction "06" in the first free instruction, unless the title
    // names it already; the title itself is left as it is.
    QString instrucao1 = titulo.Instrucao1.trimmed();
    QString instrucao2 = titulo.Instrucao2.trimmed();
    if (DiasAposVencimento(titulo, titulo.DataProtesto()) > 0 &&
        instrucao1 != QLatin1String("06") && instrucao2 != QLatin1String("06")) {
        (instrucao1.isEmpty() ? instrucao1 : instrucao2) = QStringLiteral("06");
    }
    DetalheSofisa400 d;
    d.nossoNumero = QString(11, QChar('0')) +
                    CampoNumerico(titulo.NossoNumero(), 13, "nosso número (posições 74 a 86)") +
                    QString(3, QChar(' '));
    d.codigoCarteira = QStringLiteral("4");
    d.bancoCobrador = QStringLiteral("341");
    d.agenciaCobradora = QStringLiteral("00000");
    d.especie = CodigoEspecie400(titulo.EspecieDoc.trimmed(), kEspecies);
    d.instrucao1 = instrucao1;
    d.instrucao2 = instrucao2;
    d.dataDesconto = titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
                         ? titulo.DataDesconto
                         : 0;
    d.nomePagador40 = true;
    d.sacador = titulo.Sacado.NomeSacado;
    d.numeroDocumento = titulo.NumeroDocumento;
    d.chaveSempre = true;
    d.somenteDocumentoValido = true;
    AnexarDetalheSofisa400(FxBoleto(), titulo, d, remessa);
}

void TFxBancoSofisaItau::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    NumeroDeLeitura numero(fpNumero, fpNumeroCorrespondente);
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumeroCorrespondente) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    // Otherwise the code at 18-37 is compared by BeneficiarioRetorno.
    if (retorno.size() > 2 && boleto.LeCedenteRetorno) {
        Cedente().CodigoCedente = Linha(retorno, 1).Aparado(18, 20);
    }
    TFxBancoItau::LerRetorno400(retorno);
}

TabelaBeneficiarioRetorno TFxBancoSofisaItau::BeneficiarioRetorno(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = TFxBancoItau::BeneficiarioRetorno(retorno);
    if (retorno.size() <= 2 || retorno[0].size() == 240) {
        return t;
    }
    // The code the remittance writes at 18-37 of the first detail names the beneficiary: its
    // transmission code or its beneficiary code, compared first.
    const TFxCedente& c = Cedente();
    const QString codigo = retorno[1].mid(17, 20).trimmed();
    const QString configurado =
        codigo == c.CodigoTransmissao.trimmed() ? c.CodigoTransmissao : c.CodigoCedente;
    t.Definir({ItemBeneficiario::Convenio, 1, 18, 20, configurado,
               QStringLiteral("Código do beneficiário %1 do arquivo não corresponde aos dados do "
                              "Cedente (%2)!")});
    std::stable_partition(t.campos.begin(), t.campos.end(), [](const CampoBeneficiario& campo) {
        return campo.item == ItemBeneficiario::Convenio && campo.linha == 1;
    });
    return t;
}

TFxTipoOcorrencia TFxBancoSofisaItau::CodOcorrenciaToTipo(int codOcorrencia) {
    return Ocorrencias().Tipo(codOcorrencia);
}

QString TFxBancoSofisaItau::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return Ocorrencias().Texto(tipo);
}

void TFxBancoSofisaItau::LerMotivoRetorno400(TFxTitulo& titulo, const QString& codigo) {
    // Reasons are two characters, letters too; "00" and blanks are no reason.
    if (codigo.trimmed().isEmpty() || CodigoNumerico(codigo, -1) == 0) {
        return;
    }
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(
        CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
}

QString TFxBancoSofisaItau::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoDoisDigitos(codMotivo));
}

QString TFxBancoSofisaItau::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    const std::optional<GrupoMotivoSofisa> grupo =
        GrupoMotivoDoTipo(tipo, {toRetornoRegistroRecusado, toRetornoComandoRecusado});
    const QString texto = grupo ? TextoMotivoSofisa(*grupo, codMotivo) : QString();
    return texto.isEmpty() ? codMotivo + QStringLiteral(" - Outros Motivos") : texto;
}

}  // namespace banking
