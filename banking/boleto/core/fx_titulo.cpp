/*
 * Applies the rules for writing to a bank-slip title and builds the PIX code of a dynamic charge.
 * The number and code setters ask the bank layout, reached through the component, for sizes and
 * accepted values, so the bank must be selected first; those that refuse a value throw EFxBoleto
 * before changing anything. The due date feeds two pairs of date and day count, for protest and
 * negativação, which one shared routine keeps consistent.
 */
#include "banking/boleto/core/fx_titulo.h"

#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "platform/fxutil/arredondamento.h"
#include "platform/fxutil/pix_brcode.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

constexpr double kMeioMilissegundo = 0.5 / 86400000.0;

// The whole-number text padded with "0" to the size, or cut to it; a size of 0 or less
// leaves the number unpadded.
QString AjustarCodigoNumerico(qint64 numero, int tamanho) {
    QString t = QString::number(numero);
    if (tamanho <= 0) {
        return t;
    }
    return t.size() > tamanho ? t.left(tamanho) : t.rightJustified(tamanho, QChar('0'));
}

}  // namespace

int DiasEntre(TDateTime a, TDateTime b) {
    // The half millisecond, in days, keeps a difference that falls a hair under a whole day from
    // losing that day: 2.999999999 gives 3, while 1.5 still gives 1.
    return static_cast<int>(std::trunc(std::fabs(a - b) + kMeioMilissegundo));
}

bool EhDiaUtil(TDateTime data) {
    int dow = platform::base::TDateTimeToDate(data).dayOfWeek();
    return dow >= 1 && dow <= 5;
}

QString AjustarNumeroPorTamanho(const QString& valor, int tamanho, bool exigePositivo) {
    bool ok = false;
    qint64 n = valor.trimmed().toLongLong(&ok);
    // Text that is not a number, and zero, come back unchanged; exigePositivo treats negatives the
    // same way. With size 3, "9" becomes "009", "12345" becomes "123" and "SR" stays.
    if (!ok || (exigePositivo ? n <= 0 : n == 0)) {
        return valor;
    }
    return AjustarCodigoNumerico(n, tamanho);
}

TFxTitulo::TFxTitulo(TFxBoleto& boleto) : boleto_(&boleto) {
    // These defaults are copied once, so later changes to the beneficiary or bank do not reach
    // this title. The component itself is held by pointer and must outlive the title.
    CarteiraEnvio = boleto.Cedente().ResponEmissao != tbCliEmite ? tceBanco : tceCedente;
    LocalPagamento = boleto.Banco().LocalPagamento();
    CaracTitulo = boleto.Cedente().CaracTitulo;
    DataProcessamento = platform::base::DateTimeToTDateTime(boleto.Agora());
}

void TFxTitulo::SetNossoNumero(const QString& valor) {
    QString digitos = platform::fxutil::SomenteNumeros(valor);
    // The wallet is an input to the maximum, so set it first: SetCarteira does not recheck a
    // number already stored.
    int tamanho = boleto_->Banco().CalcularTamMaximoNossoNumero(carteira_, digitos,
                                                                boleto_->Cedente().Convenio);
    if (digitos.size() > tamanho) {
        throw EFxBoleto(QStringLiteral("Tamanho Máximo do Nosso Número é: %1").arg(tamanho));
    }
    nossoNumero_ = digitos.rightJustified(tamanho, QChar('0'));
}

void TFxTitulo::SetCarteira(const QString& valor) {
    if (valor == carteira_) {
        return;
    }
    carteira_ = AjustarNumeroPorTamanho(valor, boleto_->Banco().TamanhoCarteira(), true);
}

void TFxTitulo::SetCodigoMora(const QString& valor) {
    if (valor == codigoMora_) {
        return;
    }
    if (valor.isEmpty() || !boleto_->Banco().CodigosMoraAceitos().contains(valor)) {
        throw EFxBoleto(
            QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    }
    codigoMora_ = valor;
}

void TFxTitulo::SetCodigoGeracao(const QString& valor) {
    if (valor == codigoGeracao_) {
        return;
    }
    if (!boleto_->Banco().BancoClass().CodigoGeracaoAceito(valor)) {
        throw EFxBoleto(
            QStringLiteral("Código de Geração informado não é permitido para este banco!"));
    }
    codigoGeracao_ = valor;
}

void TFxTitulo::SetVencimento(TDateTime valor) {
    if (valor == vencimento_) {
        return;
    }
    vencimento_ = valor;
    AtualizarDatasProtesto();
    AtualizarDatasNegativacao();
}

void TFxTitulo::SetDataProtesto(TDateTime valor) {
    if (valor == dataProtesto_) {
        return;
    }
    if (TipoDiasProtesto == diUteis && valor > 0) {
        int dow = platform::base::TDateTimeToDate(valor).dayOfWeek();
        if (dow == 6) {
            valor += 2;
        } else if (dow == 7) {
            valor += 1;
        }
    }
    dataProtesto_ = valor;
    // Cleared first so that writing 0 really removes the date: an old count left here would make
    // AtualizarPar build the date again.
    DiasDeProtesto = 0;
    AtualizarDatasProtesto();
}

void TFxTitulo::SetValorDocumento(Currency valor) {
    valorDocumento_ = platform::fxutil::ArredondarAbnt(valor, 2);
}

// An existing date wins and its count is recomputed; without one, the date is built from a
// positive count. With no due date, or with neither value, nothing changes.
void TFxTitulo::AtualizarPar(TDateTime& data, int& dias, TFxTipoDiasIntrucao tipo) {
    if (vencimento_ <= 0) {
        return;
    }
    if (data > 0) {
        if (tipo == diUteis) {
            int n = 0;
            // Counts from the day after the due date through the date itself, times dropped: due
            // Thursday 6 March 2025 with date Wednesday the 12th counts the 7th, 10th, 11th and
            // 12th, so 4.
            for (double d = std::floor(vencimento_) + 1; d <= std::floor(data); d += 1) {
                if (EhDiaUtil(d)) {
                    ++n;
                }
            }
            dias = n;
        } else {
            dias = DiasEntre(data, vencimento_);
        }
    } else if (dias > 0) {
        if (tipo == diCorridos) {
            data = vencimento_ + dias;
        } else {
            TDateTime d = vencimento_;
            for (int i = 0; i < dias; ++i) {
                d += 1;
                // Each counted day must land on a weekday: 3 days from Friday the 7th are the
                // 10th, 11th and 12th.
                while (!EhDiaUtil(d)) {
                    d += 1;
                }
            }
            data = d;
        }
    }
}

void TFxTitulo::AtualizarDatasProtesto() {
    AtualizarPar(dataProtesto_, DiasDeProtesto, TipoDiasProtesto);
}

void TFxTitulo::AtualizarDatasNegativacao() {
    AtualizarPar(DataNegativacao, DiasDeNegativacao, TipoDiasNegativacao);
}

void TFxBoletoPIXQRCode::PIXQRCodeDinamico(const QString& urlCobranca, const QString& txid,
                                           const TFxTitulo& titulo) {
    if (urlCobranca.isEmpty() || txid.isEmpty()) {
        throw EFxBoleto(QStringLiteral("URL e TXID é obrigatório!"));
    }
    const TFxCedente& cedente = titulo.FxBoleto().Cedente();
    platform::fxutil::PixBrCode pix;
    pix.location = urlCobranca;
    pix.nomeRecebedor = cedente.Nome;
    pix.cidade = cedente.Cidade;
    // The postal code (field 61) is optional: without one it is left out, never "00000000".
    const QString cep = platform::fxutil::SomenteNumeros(cedente.CEP);
    pix.cep = cep.isEmpty() ? QString() : cep.rightJustified(8, QChar('0'));
    // Stays empty if the builder throws and is still assigned below, so no code from an earlier
    // call survives beside the new url and txId.
    QString codigo;
    try {
        codigo = pix.Gerar();
    } catch (const std::exception&) {
        // The PIX builder's errors are ignored: the slip goes without a code.
    }
    url = urlCobranca;
    txId = txid;
    emv = codigo;
}

}  // namespace banking
