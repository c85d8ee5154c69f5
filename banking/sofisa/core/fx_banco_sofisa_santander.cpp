// Banco Sofisa on Santander's numbering: identity, nosso número and its digit, barcode,
// printed fields, the CNAB 400 remittance and return, occurrence and reason tables.
#include "banking/sofisa/core/fx_banco_sofisa_santander.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sofisa/core/fx_sofisa_cnab400.h"
#include "banking/sofisa/core/fx_sofisa_codigos.h"
#include "banking/sofisa/core/fx_sofisa_formas.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteLetrasENumeros;
using platform::fxutil::SomenteNumeros;

namespace {

// The texts this layout words its own way; the rest are the shared ones.
constexpr CodigoTexto kDescricoes[] = {
    {3, "Entrada Rejeitada - ver motivo"},
    {15, "Baixa Rejeitada - ver motivo"},
    {16, "Instrução Rejeitada - ver motivo"},
    {28, "Débito de Tarifas/Custas – Correspondentes"},
    {96, "Tarifa Sobre Instruções – Mês anterior"},
    {97, "Tarifa Sobre Baixas – Mês Anterior"},
    {98, "Tarifa Sobre Entradas – Mês Anterior"},
    {99, "Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

// BDP and BCC have three letters while the species field, positions 148 to 149, has two, so they
// can only travel as the codes given here; BDP goes out as "08".
constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"},  {"NP", "02"}, {"NS", "03"},
                                           {"RC", "05"},  {"DS", "06"}, {"LC", "07"},
                                           {"BDP", "08"}, {"BCC", "19"}};

}  // namespace

// The first text names the bank in messages, such as the refusal to read a CNAB 240 return; the
// second describes a reason code that no table knows.
TFxBancoSofisaSantander::TFxBancoSofisaSantander(TFxBanco* AOwner)
    : TFxBancoSofisa400(AOwner, {"Sofisa AutBank", "?? Código de motivo não reconhecido!", false}) {
    fpDigito = 7;
    fpNome = QStringLiteral("Banco Sofisa");
    fpNumero = 33;
    fpNumeroCorrespondente = 637;
    // Counts the number alone, without its check digit, which is calculated whenever it is needed.
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 4;
    fpTamanhoConta = 10;
}

void RegistrarLayoutSofisaSantander() {
    // Each call of the factory makes a new layout tied to the owner it receives, and the caller
    // holds it through the unique_ptr.
    RegistrarLayout(cobBancoSofisaSantander,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoSofisaSantander>(dono); });
}

QString TFxBancoSofisaSantander::CarteiraSofisa(const TFxTitulo& titulo) {
    return CarteiraCurtaSofisa(titulo, false);
}

// For 12345 the weighted sum is 5x2 + 4x3 + 3x4 + 2x5 + 1x6 = 50, the remainder by 11 is 6 and the
// digit is 11 - 6 = 5. The number is first widened to 12 positions, which leaves the sum
// unchanged.
QString TFxBancoSofisaSantander::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Modulus 11, weights 2 to 9 from the right; 0 for a remainder of 0 or 1.
    return QString::number(
        platform::fxutil::Modulo11(CampoNumerico(titulo.NossoNumero(), 12, "nosso número")));
}

QString TFxBancoSofisaSantander::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(titulo.NossoNumero(), 12, "nosso número") + QChar(' ') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoSofisaSantander::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // Without a branch digit the printed field is the beneficiary code alone; with one it reads
    // like 1234-5/1234567.
    if (c.AgenciaDigito.isEmpty()) {
        return c.CodigoCedente;
    }
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

QString TFxBancoSofisaSantander::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // These are the 43 positions without the general check digit: 4 of bank and currency, 4 of
    // due-date factor, 10 of amount, a fixed 9, 7 of beneficiary, 13 of number with its digit, a
    // fixed 0 and 3 of modality. A field of another width would shift all that follow.
    const QString texto =
        QStringLiteral("0339") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") + QChar('9') +
        CampoNumerico(c.CodigoCedente.trimmed(), 7, "código do beneficiário do código de barras") +
        CampoNumerico(titulo.NossoNumero() + CalcularDigitoVerificador(titulo), 13,
                      "nosso número do código de barras") +
        QChar('0') + CampoNumerico(c.Modalidade.trimmed(), 3, "modalidade do código de barras");
    // The general digit is calculated over the 43 positions and then inserted as the fifth, which
    // makes 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

void TFxBancoSofisaSantander::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const QString carteira = CarteiraSofisa(titulo);
    bool numerica = false;
    // The short codes come back from CarteiraSofisa as 101, 102 and 201 and are folded here to the
    // single digit of the file, so "5" and "102" write the same record. Other one-digit wallets
    // pass unchanged; 109 or a wallet that isn't a number is refused.
    int codigoCarteira = carteira.toInt(&numerica);
    switch (codigoCarteira) {
        case 101:
            codigoCarteira = 4;
            break;
        case 102:
            codigoCarteira = 5;
            break;
        case 201:
            codigoCarteira = 6;
            break;
        default:
            break;
    }
    // The code has one position; a wallet whose code would widen the record is refused.
    if (!numerica || codigoCarteira < 0 || codigoCarteira > 9) {
        throw EFxBoleto(QStringLiteral("O campo código da carteira (posição 108) não tem código "
                                       "para a carteira \"%1\".")
                            .arg(titulo.Carteira()));
    }
    // A protest goes as instruction "06" unless the title names one; the second is "00".
    const int diasProtesto = DiasAposVencimento(titulo, titulo.DataProtesto());
    QString instrucao1 = titulo.Instrucao1.trimmed();
    // The title's own first instruction wins over the protest: "01" with a protest date is sent as
    // "0100".
    if (diasProtesto > 0 && instrucao1.isEmpty() &&
        titulo.Instrucao2.trimmed() != QLatin1String("06")) {
        instrucao1 = QStringLiteral("06");
    }
    DetalheSofisa400 d;
    // Fills 27 positions from 63: 11 zeros, the number at 74 to 85, its digit at 86 and 3 blanks.
    d.nossoNumero = QString(11, QChar('0')) +
                    CampoNumerico(titulo.NossoNumero(), 12, "nosso número (posições 74 a 85)") +
                    CalcularDigitoVerificador(titulo) + QString(3, QChar(' '));
    d.codigoCarteira = QString::number(codigoCarteira);
    d.bancoCobrador = QStringLiteral("033");
    // Only code 5, wallet 102, names the collecting branch: 1234 with digit 5 gives "12345". Other
    // wallets send zeros.
    d.agenciaCobradora = codigoCarteira == 5
                             ? SomenteNumeros(c.Agencia()) + SomenteNumeros(c.AgenciaDigito)
                             : QStringLiteral("00000");
    d.especie = CodigoEspecie400(titulo.EspecieDoc.trimmed(), kEspecies);
    d.instrucao1 = instrucao1;
    d.instrucao2 = QStringLiteral("00");
    // An unset date or one before 2000 counts as no discount date.
    d.dataDesconto = titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
                         ? titulo.DataDesconto
                         : 0;
    d.sacador = titulo.Sacado.SacadoAvalista.NomeAvalista.trimmed().isEmpty()
                    ? c.Nome
                    : titulo.Sacado.SacadoAvalista.NomeAvalista;
    d.numeroDocumento = SomenteLetrasENumeros(titulo.NumeroDocumento);
    // Nothing is added to the remittance before this call, so a wallet refused above leaves it as
    // it was.
    AnexarDetalheSofisa400(FxBoleto(), titulo, d, remessa);
}

bool TFxBancoSofisaSantander::BancoDoRetorno400(qint64 banco) const {
    return banco == 33 || banco == 637;
}

void TFxBancoSofisaSantander::LerNossoNumeroRetornoSofisa400(const LinhaRetorno& linha,
                                                             TFxTitulo& titulo) {
    titulo.SetNossoNumero(linha.Copiar(63, 11));
    titulo.NossoNumeroCorrespondente = linha.Copiar(95, 12);
}

TFxTipoOcorrencia TFxBancoSofisaSantander::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({OcorrenciasRetornoSofisa()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoSofisaSantander::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    if (const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({OcorrenciasRetornoSofisa()}, tipo)) {
        return CodigoDoisDigitos(*codigo);
    }
    // A kind without a code throws here, while describing the same kind gives an empty text.
    throw EFxBoleto(QStringLiteral("Código de tipo de ocorrência identerminado!"));
}

QString TFxBancoSofisaSantander::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // Describing never fails: a kind without a code of the bank describes as empty.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({OcorrenciasRetornoSofisa()}, tipo);
    // The layout's own wordings come first in the search, so for code 3 they win over the shared
    // text.
    return codigo ? TextoDoCodigo({kDescricoes, TextosOcorrenciaSofisa()}, *codigo) : QString();
}

}  // namespace banking
