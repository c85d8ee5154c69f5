// Banco Sofisa in its own numbering: identity, nosso número and its digit, barcode, printed
// fields, the CNAB 400 remittance and return, occurrence and reason tables.
#include "banking/sofisa/core/fx_banco_sofisa.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_cobranca400.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sofisa/core/fx_sofisa_cnab400.h"
#include "banking/sofisa/core/fx_sofisa_codigos.h"
#include "banking/sofisa/core/fx_sofisa_formas.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// CodOcorrenciaToTipo lists this row ahead of the shared table, so code 1 reads as a confirmed
// entry. The way back goes through kCodigos, where the same kind answers 2, so a 1 that was read
// never returns as "01".
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrenciaPropria[] = {
    {1, toRetornoEntradaConfirmadaNaCip}};

// The code each kind answers with (one per kind).
constexpr CodigoTipo<TFxTipoOcorrencia> kCodigos[] = {
    {2, toRetornoEntradaConfirmadaNaCip},
    {3, toRetornoRemessaRejeitada},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoConfInstrucaoProtesto},
    {20, toRetornoConfInstrucaoSustacaoProtesto},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, toRetornoDebitoTarifas},
    {43, toRetornoBaixaPorProtesto},
};

// The texts Sofisa words its own way; the rest are the shared ones.
constexpr CodigoTexto kDescricoes[] = {
    {3, "Entrada Rejeitada"},
    {15, "Baixa Rejeitada"},
    {16, "Instrução Rejeitada"},
    {28, "Débito de Tarifas/Custas - Correspondentes"},
    {96, "Tarifa Sobre Instruções - Mês anterior"},
    {97, "Tarifa Sobre Baixas - Mês Anterior"},
    {98, "Tarifa Sobre Entradas - Mês Anterior"},
    {99, "Tarifa Sobre Instruções de Protesto/Sustação - Mês Anterior"},
};

// TipoOcorrenciaToCod returns this sentence where a two-digit code is expected, so a caller must
// not assume that the result is numeric.
const QString kSemCodigo = QStringLiteral("Código de tipo de ocorrência identerminado!");

// The layout through Itaú keeps its own table, and the two differ: "08" belongs to "AS" here and
// to "AP" there. A change to one does not reach the other.
constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"},
                                           {"LC", "04"}, {"RC", "05"}, {"AS", "08"},
                                           {"DS", "12"}, {"CC", "31"}, {"OU", "99"}};

// Modulus 10 with weights 2, 1 from the right, a product's digits summed; a character that is
// not a digit adds nothing but takes its weight.
QString Modulo10Sofisa(const QString& texto) {
    // Worked through for "567": 7 x 2 = 14 gives 5, 6 x 1 gives 6, 5 x 2 = 10 gives 1. The sum is
    // 12, and 10 - 2 makes the digit 8.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar ch = texto[i];
        if (ch >= QChar('0') && ch <= QChar('9')) {
            const int p = (ch.unicode() - '0') * peso;
            // A product is at most 18, so tens plus units is its whole digit sum.
            soma += p / 10 + p % 10;
        }
        // The weight turns outside the test, which is how a separator uses up its place: in "1-2"
        // both digits weigh 2.
        peso = peso == 2 ? 1 : 2;
    }
    // A sum that ends in 0 gives 10 here, which becomes digit 0; an empty text ends the same way.
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

}  // namespace

TFxBancoSofisa::TFxBancoSofisa(TFxBanco* AOwner)
    : TFxBancoSofisa400(AOwner, {"Banco Sofisa SA", "Código de motivo não reconhecido!", true}) {
    fpDigito = 9;
    fpNome = QStringLiteral("Banco Sofisa");
    fpNumero = 637;
    // This is the resting size, without the check digit. DefineNossoNumeroRetorno cuts by it, and
    // a return's header may raise it to 11 while the file is read.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 10;
}

void RegistrarLayoutSofisa() {
    RegistrarLayout(cobBancoSofisa,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoSofisa>(dono); });
}

QString TFxBancoSofisa::CarteiraSofisa(const TFxTitulo& titulo) {
    return CarteiraCurtaSofisa(titulo, true);
}

// The branch is filled with zeros to four places, and a longer one keeps its first four. The
// number enters at the length the title holds, and that length matters: weights run from the
// right, so one digit more or less swaps the weights of wallet and branch. Branch 0001, wallet 121
// and number 0000000001 sum to 9, giving digit 1.
QString TFxBancoSofisa::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString agencia = Cedente().Agencia().trimmed().rightJustified(4, QChar('0')).left(4);
    return Modulo10Sofisa(agencia + CarteiraSofisa(titulo) + titulo.NossoNumero());
}

// Branch 0001 with digit 9, wallet 121 and number 0000000001 print as 00019/121/0000000001-1. The
// last digit covers the branch without its own digit.
QString TFxBancoSofisa::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia().trimmed(), 4, "agência") +
           CampoNumerico(c.AgenciaDigito.trimmed(), 1, "dígito da agência") + QChar('/') +
           CampoNumerico(CarteiraSofisa(titulo), 3, "carteira") + QChar('/') +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número") + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// The title plays no part: the field depends on the beneficiary alone.
QString TFxBancoSofisa::MontarCampoCodigoCedente(const TFxTitulo&) {
    return CodigoCedenteImpresso400(Cedente());
}

QString TFxBancoSofisa::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString carteira = CarteiraSofisa(titulo);
    // The wallet is tested after its conversion, so a short code that CarteiraSofisa expands
    // passes, and the message shows the converted value.
    if (carteira.size() != 3) {
        throw EFxBoleto(
            QStringLiteral("A carteira do código de barras pede 3 dígitos e recebeu: %1")
                .arg(carteira));
    }
    // Bank 637 and currency 9, then factor (4), value (10) and the free field of 4 + 3 + 7 + 10 +
    // 1 = 25 digits: 43 in all, still without the barcode's own digit.
    const QString texto =
        QStringLiteral("6379") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
        CampoNumerico(carteira, 3, "carteira do código de barras") +
        CampoNumerico(c.Operacao.trimmed(), 7, "operação do código de barras") +
        CampoNumerico(titulo.NossoNumero(), 10, "nosso número do código de barras") +
        CalcularDigitoVerificador(titulo);
    // The digit is computed over the 43 and then inserted as the fifth character, which completes
    // the 44 of the standard.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

void TFxBancoSofisa::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const QString carteira = CarteiraSofisa(titulo);
    QString codigoCarteira = QStringLiteral("1");
    // The comparison is by number: 102 gives "5" and 101 gives "4". A wallet without a case keeps
    // "1", and so does text that is not a number, which toInt turns into 0.
    switch (carteira.toInt()) {
        case 102:
            codigoCarteira = QStringLiteral("5");
            break;
        case 201:
        case 121:
            codigoCarteira = QStringLiteral("6");
            break;
        case 101:
            codigoCarteira = QStringLiteral("4");
            break;
        default:
            break;
    }
    // The number's field must stay 27 characters wide: 10 digits, the check digit and 16 blanks,
    // filling 63 to 89.
    DetalheSofisa400 d;
    // The number goes whole: one that the slip and barcode would cut is refused.
    d.nossoNumero = CampoNumerico(titulo.NossoNumero(), 10, "nosso número (posições 63 a 72)") +
                    CalcularDigitoVerificador(titulo) + QString(16, QChar(' '));
    d.codigoCarteira = codigoCarteira;
    d.bancoCobrador = QStringLiteral("637");
    d.agenciaCobradora = QStringLiteral("00000");
    d.especie = CodigoEspecie400(titulo.EspecieDoc.trimmed(), kEspecies);
    // Both instructions go as the title has them; unlike the layout through Itaú, no protest
    // instruction is added here.
    d.instrucao1 = titulo.Instrucao1.trimmed();
    d.instrucao2 = titulo.Instrucao2.trimmed();
    d.dataDesconto = titulo.DataDesconto;
    // Without a guarantor the beneficiary's own name takes the field. A name of blanks counts as
    // none.
    d.sacador = titulo.Sacado.SacadoAvalista.NomeAvalista.trimmed().isEmpty()
                    ? c.Nome
                    : titulo.Sacado.SacadoAvalista.NomeAvalista;
    d.numeroDocumento = titulo.NumeroDocumento;
    AnexarDetalheSofisa400(FxBoleto(), titulo, d, remessa);
}

QString TFxBancoSofisa::DefineNossoNumeroRetorno(const QString& linha) {
    // Positions count from 1 and mid from 0, hence the - 1. A line that ends early yields a
    // shorter or empty text, not an error.
    return linha.mid(DefinePosicaoNossoNumeroRetorno() - 1, fpTamanhoMaximoNossoNum);
}

int TFxBancoSofisa::DefinePosicaoNossoNumeroRetorno() {
    // This is the same column where GerarRegistroTransacao400 starts the number, so the two must
    // move together.
    return 63;
}

void TFxBancoSofisa::LerRetorno400(const QStringList& retorno) {
    // A complete reading takes the number with its digit; the size is the layout's again
    // afterwards, also on a failure.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    TFxBancoSofisa400::LerRetorno400(retorno);
}

bool TFxBancoSofisa::BancoDoRetorno400(qint64 banco) const {
    return banco == 637;
}

// This has to run before the first title is read, because the size set here decides how much
// DefineNossoNumeroRetorno cuts.
void TFxBancoSofisa::LerCabecalhoRetornoSofisa400(const LinhaRetorno& header) {
    TFxBoleto& boleto = FxBoleto();
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // Both cases assign, so the size never depends on an earlier file. With 11, the cut runs from
    // 63 to 73 and takes in the check digit.
    fpTamanhoMaximoNossoNum = boleto.LerNossoNumeroCompleto ? 11 : 10;
}

void TFxBancoSofisa::LerNossoNumeroRetornoSofisa400(const LinhaRetorno& linha, TFxTitulo& titulo) {
    titulo.SetNossoNumero(DefineNossoNumeroRetorno(linha.Texto()));
    titulo.NossoNumeroCorrespondente = linha.Copiar(95, 13);
}

TFxTipoOcorrencia TFxBancoSofisa::CodOcorrenciaToTipo(int codOcorrencia) {
    // Zero or less means no occurrence at all, kept apart from a positive code that the tables do
    // not know, which becomes toRetornoOutrasOcorrencias.
    if (codOcorrencia <= 0) {
        return toTipoOcorrenciaNenhum;
    }
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrenciaPropria, OcorrenciasRetornoSofisa()},
                                           codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoSofisa::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // Only kCodigos is searched, so a kind that CodOcorrenciaToTipo can return but that has no row
    // there gets kSemCodigo. A found code is written with two digits, 2 as "02".
    if (const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kCodigos}, tipo)) {
        return CodigoDoisDigitos(*codigo);
    }
    return kSemCodigo;
}

QString TFxBancoSofisa::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // A kind without a code of the bank (the undetermined text) describes as empty.
    return TextoDoCodigo({kDescricoes, TextosOcorrenciaSofisa()},
                         CodigoNumerico(TipoOcorrenciaToCod(tipo), -1));
}

}  // namespace banking
