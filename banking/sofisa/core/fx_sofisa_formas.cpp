// What Banco Sofisa's forms share: the header, trailer and CNAB 240 refusal of all three, and
// the base of its own and Santander forms.
#include "banking/sofisa/core/fx_sofisa_formas.h"

#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

void AnexarDetalheSofisa400(TFxBoleto& boleto, const TFxTitulo& titulo,
                            const DetalheSofisa400& campos, QStringList& remessa) {
    const int sequencia = static_cast<int>(remessa.size()) + 1;
    remessa.append(DetalheSofisa400Registro(boleto, titulo, campos, sequencia));
    const QString mensagem = MensagemSofisa400(boleto, titulo, sequencia + 1);
    if (!mensagem.isEmpty()) {
        remessa.append(mensagem);
    }
}

TFxBancoSofisa400::TFxBancoSofisa400(TFxBanco* AOwner, const FormaRetornoSofisa400& forma)
    : TFxFormaSofisa<TFxBancoClass>(AOwner), forma_(forma) {}

int TFxBancoSofisa400::TamanhoEsperadoRegistro(QStringView registro) const {
    return TamanhoRegistroSofisa400(registro);
}

QString TFxBancoSofisa400::CarteiraCurtaSofisa(const TFxTitulo& titulo, bool umE121) {
    const QString carteira = titulo.Carteira().trimmed();
    switch (carteira.toInt()) {
        case 1:
            return umE121 ? QStringLiteral("121") : carteira;
        case 4:
            return QStringLiteral("101");
        case 5:
            return QStringLiteral("102");
        case 6:
            return QStringLiteral("201");
        default:
            return carteira;
    }
}

void TFxBancoSofisa400::LerRetorno240(const QStringList&) {
    // Refused before anything is read, so no title of the file is left behind.
    throw EFxBoleto(QStringLiteral("Leitura de retorno padrão CNAB 240 não implementada para %1!")
                        .arg(QString::fromUtf8(forma_.nomeRetorno240)));
}

void TFxBancoSofisa400::LerCabecalhoRetornoSofisa400(const LinhaRetorno&) {}

void TFxBancoSofisa400::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (!BancoDoRetorno400(header.Inteiro(77, 3, -1))) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = primeiro.Aparado(169, 4);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    boleto.DataCreditoLanc = header.Data(95, 2);
    // The CNPJ/CPF is compared by BeneficiarioRetorno.
    if (boleto.LeCedenteRetorno) {
        if (forma_.inscricaoAntesDoDocumento) {
            c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        }
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = primeiro.Copiar(173, 1);
        c.SetConta(QString());
        c.ContaDigito.clear();
        if (!forma_.inscricaoAntesDoDocumento) {
            c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        }
    }
    LerCabecalhoRetornoSofisa400(header);
    boleto.DataArquivo = header.Data(95, 2);

    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            const int codigo = CodigoNumerico(linha.Copiar(109, 2), 0);
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.SeuNumero = linha.Aparado(38, 25);
            LerNossoNumeroRetornoSofisa400(linha, titulo);
            LerDetalheRetornoSofisa400(
                linha, titulo, codigo, [this, &titulo](const QString& motivo) {
                    return CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, motivo);
                });
        });
}

TabelaBeneficiarioRetorno TFxBancoSofisa400::BeneficiarioRetorno(const QStringList& retorno) {
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    using I = ItemBeneficiario;
    TabelaBeneficiarioRetorno t;
    const bool cpf = retorno.value(1).mid(1, 2).trimmed().toInt() == 1;
    t.Definir(
        {I::Documento, 1, cpf ? 7 : 4, cpf ? 11 : 14, layout::Documento(Cedente().CNPJCPF())});
    t.Ausente(I::Agencia, QStringLiteral("169-172 do detalhe é a agência cobradora"));
    const QString soDocumento = QStringLiteral("a Sofisa nomeia o beneficiário só pelo CNPJ/CPF");
    t.Ausente(I::Conta, soDocumento);
    t.Ausente(I::Convenio, soDocumento);
    return t;
}

TFxTipoOcorrencia TFxBancoSofisa400::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    switch (codOcorrencia) {
        case 2:
            return toRemessaBaixar;
        case 4:
            return toRemessaConcederAbatimento;
        case 5:
            return toRemessaCancelarAbatimento;
        case 6:
            return toRemessaAlterarVencimento;
        case 7:
            return toRemessaAlterarControleParticipante;
        case 8:
            return toRemessaAlterarNumeroControle;
        case 9:
            return toRemessaProtestar;
        case 18:
            return toRemessaCancelarInstrucaoProtesto;
        case 98:
            return toRemessaNaoProtestar;
        default:
            return toRemessaRegistrar;
    }
}

QString TFxBancoSofisa400::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoDoisDigitos(codMotivo));
}

QString TFxBancoSofisa400::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                        const QString& codMotivo) {
    const std::optional<GrupoMotivoSofisa> grupo =
        GrupoMotivoDoTipo(tipo, {toRetornoRemessaRejeitada});
    if (!grupo) {
        return QString();
    }
    const QString texto = TextoMotivoSofisa(*grupo, codMotivo);
    if (texto.isEmpty()) {
        return QString::fromUtf8(forma_.motivoDesconhecido);
    }
    return codMotivo + QChar(' ') + texto;
}

}  // namespace banking
