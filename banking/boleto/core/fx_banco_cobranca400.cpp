// The base of the banks of the shared CNAB 400 frame: identity, trailer, CNAB 240 refused and
// the return's frame.
#include "banking/boleto/core/fx_banco_cobranca400.h"

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The widths add up to 4 + 3 + 7 + 10 = 24, and `digito` completes the 25 positions of the free
// field. It is appended as given, with no width check, so the caller must pass exactly one
// character.
QString CampoLivreOperacao400(const TFxCedente& c, const QString& carteira,
                              const QString& nossoNumero, const QString& digito) {
    return CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
           CampoNumerico(carteira.trimmed(), 3, "carteira do código de barras") +
           // The operation fills its 7 positions; a longer one is refused, never cut.
           CampoNumerico(c.Operacao.trimmed(), 7, "operação do código de barras") +
           CampoNumerico(nossoNumero, 10, "nosso número do código de barras") + digito;
}

QString CodigoBarrasCampoLivre400(TFxBancoClass& banco, const TFxTitulo& titulo,
                                  const QString& campoLivre) {
    const QString texto = CampoNumerico(banco.Numero(), 3, "banco") + QChar('9') +
                          banco.MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          campoLivre;
    // The check digit is calculated over the text without it, 3 + 1 + 4 + 10 + 25 = 43 characters,
    // and then inserted after the first four. Inserting it earlier would feed the digit's own
    // place into the sum and shift the weights of what precedes it.
    return texto.left(4) + banco.CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString CodigoCedenteImpresso400(const TFxCedente& c) {
    return c.Agencia() + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

// The identity's name, numbers and sizes are copied into the fp fields, but the occurrence table
// is kept as a pointer, so the table must outlive this object.
TFxBancoCobranca400::TFxBancoCobranca400(TFxBanco* AOwner, const IdentidadeBanco400& identidade)
    : TFxRemessaApenas400<TFxBancoClass>(identidade.nomeRemessa240, AOwner),
      ocorrencias_(identidade.ocorrencias) {
    fpNome = QString::fromUtf8(identidade.nome);
    fpNumero = identidade.numero;
    fpDigito = identidade.digito;
    fpTamanhoMaximoNossoNum = identidade.tamanhoNossoNumero;
    fpTamanhoAgencia = identidade.tamanhoAgencia;
    fpTamanhoConta = identidade.tamanhoConta;
    fpTamanhoCarteira = identidade.tamanhoCarteira;
}

// Without a table the base class answers, unless the bank overrides this method. The description
// below makes the same choice, which keeps code and text on one source.
TFxTipoOcorrencia TFxBancoCobranca400::CodOcorrenciaToTipo(int codOcorrencia) {
    return ocorrencias_ != nullptr ? ocorrencias_->Tipo(codOcorrencia)
                                   : TFxBancoClass::CodOcorrenciaToTipo(codOcorrencia);
}

QString TFxBancoCobranca400::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return ocorrencias_ != nullptr ? ocorrencias_->Texto(tipo)
                                   : TFxBancoClass::TipoOcorrenciaToDescricao(tipo);
}

QString TFxBancoCobranca400::MontarCampoCodigoCedente(const TFxTitulo&) {
    return CodigoCedenteImpresso400(Cedente());
}

// For branch 0001 with digit 9, wallet 112, number 0000012345 and digit 7 this gives
// 00019/112/0000012345-7. The parts are joined as they come, so any padding is up to the caller.
QString TFxBancoCobranca400::NossoNumeroImpresso400(const QString& carteira,
                                                    const QString& nossoNumero,
                                                    const QString& digito) const {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + carteira + QChar('/') + nossoNumero +
           QChar('-') + digito;
}

// The amount is looked at only when the kind is not a settlement. A detail of another kind with
// zeros at 254 to 266 stays lenient, while one with 0000000012345 there is read strictly.
bool TFxBancoCobranca400::RetornoEstrito400(const LinhaRetorno& linha,
                                            TFxTipoOcorrencia tipo) const {
    return EhOcorrenciaLiquidacao(tipo) || linha.Inteiro(254, 13, 0) != 0;
}

QString TFxBancoCobranca400::NossoNumeroRetorno400(const LinhaRetorno& linha) const {
    const QString nossoNumero = linha.Copiar(63, fpTamanhoMaximoNossoNum);
    // The comparison with '0' and '9' admits ASCII digits only, where QChar::isDigit would also
    // admit digits of other scripts. An empty text passes the loop and is returned empty.
    for (QChar ch : nossoNumero) {
        if (ch < QChar('0') || ch > QChar('9')) {
            linha.Falhar(63, fpTamanhoMaximoNossoNum, QStringLiteral("nosso número não numérico"));
        }
    }
    return nossoNumero;
}

void TFxBancoCobranca400::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    const LinhaRetorno header = Linha(retorno, 0);
    // The bank number is checked before the header or a title is read, so a file of another bank
    // does not get as far as filling the beneficiary or the list.
    ConferirBancoRetorno400(boleto, header, fpNumero, fpNome);
    LerCabecalhoRetorno400(retorno, header);
    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [this](LinhaRetorno& linha, TFxTitulo& titulo) {
            // The occurrence comes first because strictness depends on it, and strictness is set
            // before LerDetalheRetorno400 so that the bank's own field reads already run under it.
            // Both calls are virtual, so a bank's override takes effect here.
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(109, 2), 0));
            linha.SetEstrita(RetornoEstrito400(linha, titulo.OcorrenciaOriginal.Tipo));
            LerDetalheRetorno400(linha, titulo);
        });
}

}  // namespace banking
