/*
 * Builds the numbers and codes that a SICOB title of bank 104 carries: the nosso número with its
 * prefix, the modulus-11 digits, the beneficiary code, the barcode and the CNAB occurrence and
 * reason codes. NossoNumeroFormatado is the common root: the check digit, the printed field, the
 * barcode, the CNAB field and the matching key of a remitted title start from its result, so a
 * change there moves them together. Agreement, branch and beneficiary code are read from Cedente()
 * and must be set beforehand. The code lookups depend on the layout set in FxBoleto(). The two
 * counters reset here are state shared with the CNAB 240 writers.
 */
#include "banking/caixa/core/fx_caixa_sicob.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The bank's public site, in the last guidance line.
constexpr const char* kSiteCaixa = "www.caixa.gov.br";

// Accepts only ASCII '0' to '9'. An empty text passes too, since no character fails the test.
bool SoDigitos(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            return false;
        }
    }
    return true;
}

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The CNAB 400 movements written: Banco do Brasil's up to code 32, with the protest cancel
// also written as "10".
const CodTipo kCancelarProtesto400[] = {{10, toRemessaCancelarInstrucaoProtesto}};
// The CNAB 240 movements written after the first FEBRABAN ones.
const CodTipo kRemessa240Propria[] = {
    {10, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaDispensarJuros},
};

// Rejections (both formats). The codes the bank's table lists; a listed code whose wording is
// not carried here (nullptr) is written "NN - Motivo NN".
const CodigoTexto kRejeicao[] = {
    {1, "01-Código do banco inválido"},
    {2, "02-Código do registro inválido."},
    {3, nullptr},
    {4, "04-Transferência de Carteira/Entrada."},
    {5, nullptr},
    {6, nullptr},
    {7, nullptr},
    {8, "08-Nosso número inválido."},
    {9, "09-Nosso número duplicado."},
    {10, "10-Carteira inválida."},
    {11, nullptr},
    {12, nullptr},
    {13, nullptr},
    {14, nullptr},
    {15, nullptr},
    {16, nullptr},
    {20, nullptr},
    {21, nullptr},
    {23, nullptr},
    {24, nullptr},
    {26, nullptr},
    {27, nullptr},
    {28, nullptr},
    {29, nullptr},
    {30, nullptr},
    {32, nullptr},
    {33, nullptr},
    {37, nullptr},
    {38, nullptr},
    {40, nullptr},
    {42, nullptr},
    {43, nullptr},
    {44, nullptr},
    {45, nullptr},
    {46, nullptr},
    {47, nullptr},
    {48, nullptr},
    {49, nullptr},
    {52, nullptr},
    {53, nullptr},
    {57, nullptr},
    {58, nullptr},
    {59, nullptr},
    {60, "60-Movimento para título não cadastrado. Erro genérico para as situações:"},
    {61, nullptr},
    {62, nullptr},
    {63, "63-Entrada para título já cadastrado."},
    {68, nullptr},
    {69, nullptr},
    {70, nullptr},
    {71, nullptr},
    {72, nullptr},
    {73, "73-Código do cedente inválido."},
    {74, "74-Cedente não pertence a cobrança eletrônica/apelido não confere com cedente."},
    {75, nullptr},
    {76, nullptr},
    {77, "77-Código da remessa inválido"},
    {78, nullptr},
    {79, nullptr},
    {80, nullptr},
    {81, "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, nullptr},
    {83, nullptr},
    {84, nullptr},
    {85, nullptr},
    {86, nullptr},
    {87, nullptr},
    {88, nullptr},
    {89, nullptr},
    {90, nullptr},
    {91, nullptr},
    {92, nullptr},
    {93, nullptr},
    {94, nullptr},
    {95, nullptr},
    {96, nullptr},
    {97, nullptr},
    {98, "98-Quantidade de registros no arquivo divergente."},
};

// These codes overlap those of kRejeicao with other meanings: 8 is a notary's office here and an
// invalid nosso número there. The occurrence type picks the table.
const CodigoTexto kLiquidacao[] = {
    {2, "02-Casas Lotéricas."},
    {3, "03-Liquidação no próprio Banco."},
    {4, "04-Compensação Eletrônica."},
    {5, "05-Compensação Convencional."},
    {6, "06-Outros Canais."},
    {7, "07-Correspondente Não Bancário."},
    {8, "08-Em Cartório."},
    {9, "09-Comandada Banco."},
    {10, "10-Comandada Cliente Arquivo."},
};

// The fees of the shared table up to code 11, with the bank's wording of code 10.
const CodigoTexto kCustasDistribuidor[] = {{10, "10-Custas do Cartório Distribuidor"}};

// Three outcomes: an unlisted code gives an empty text, a listed code with wording gives that
// wording, and a listed code with nullptr gives the generic form. Code 3 of kRejeicao becomes "03
// - Motivo 03", as the single arg() fills both %1 marks.
QString TextoTabela(TabelasTexto tabelas, int codigo) {
    const CodigoTexto* linha = LinhaDoCodigo(tabelas, codigo);
    if (linha == nullptr) {
        return {};
    }
    return linha->texto != nullptr
               ? QString::fromUtf8(linha->texto)
               : QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
}

}  // namespace

TFxCaixaEconomicaSICOB::TFxCaixaEconomicaSICOB(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    DefinirIdentidade(104, 0, "Caixa Economica Federal");
    DefinirTamanhos(0, 5, 8, -1);
    fpOrientacoesBanco.clear();
    // The whole guidance is one entry of the list, with its line breaks inside the text.
    fpOrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e "
                       "elogios) \r\nPara pessoas com deficiência auditiva ou de fala: 0800 726 "
                       "2492 \r\nOuvidoria: 0800 725 7474\r\n     ") +
        QString::fromLatin1(kSiteCaixa) + QStringLiteral("      "));
}

void RegistrarLayoutCaixaSicob() {
    RegistrarLayoutDe<TFxCaixaEconomicaSICOB>(cobCaixaSicob);
}

QString TFxCaixaEconomicaSICOB::GetLocalPagamento() {
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

// This override does nothing, so a missing branch digit is not refused here. The CNAB 240 writers
// pass the digit through DigitoOuZero.
void TFxCaixaEconomicaSICOB::EhObrigatorioAgenciaDV() {}

// Both header writers call this first, and the CNAB 240 trailer calls it last. Without it a second
// remittance would go on from the record numbers and the total of the first.
void TFxCaixaEconomicaSICOB::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    titulosEscritos_ = 0;
    totalTitulos_ = Currency();
}

// Only wallet "SR" with an agreement starting with 870 allows 15 digits. An empty or non-numeric
// agreement fails the conversion and falls back to 10, as do the numeric wallets of a return.
int TFxCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                                         const QString& convenio) {
    bool ok = false;
    const int prefixo = convenio.left(3).toInt(&ok);
    return ok && prefixo == 870 && carteira == QLatin1String("SR") ? 15 : 10;
}

// Takes digits only: digitValue() is -1 for other characters and would spoil the sum, so callers
// filter with SomenteNumeros. For "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the
// digit 6. An empty text gives "0".
QString TFxCaixaEconomicaSICOB::Modulo11Padrao(const QString& digitos) {
    int soma = 0;
    int peso = 2;
    for (auto i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto <= 1 ? QStringLiteral("0") : QString::number(11 - resto);
}

// Letters are compared exactly, so an empty or unknown wallet also gets 11. In the CNAB 400 detail
// that code makes the nosso número go out as zeros.
int TFxCaixaEconomicaSICOB::CodigoCarteira400(const QString& carteira) {
    if (carteira == QLatin1String("CR")) {
        return 12;
    }
    if (carteira == QLatin1String("SR")) {
        return 14;
    }
    if (carteira == QLatin1String("DE")) {
        return 41;
    }
    return 11;
}

// The prefix is added to the rightmost digits, so longer numbers lose their leading ones. "123"
// becomes "9000000123" in "CR" and "0000000123" in "CS", which has no prefix. "SR" pads with
// blanks instead of zeros. The 15-character form needs both agreement 870 and an electronic wallet
// type; otherwise "SR" gives "82" and 8 characters.
QString TFxCaixaEconomicaSICOB::NossoNumeroFormatado(const TFxTitulo& titulo) const {
    const QString n = SomenteNumeros(titulo.NossoNumero());
    const QString& carteira = titulo.Carteira();
    if (carteira == QLatin1String("SR")) {
        bool ok = false;
        const int prefixo = Cedente().Convenio.left(3).toInt(&ok);
        if (ok && prefixo == 870 && Cedente().TipoCarteira == tctEletronica) {
            return QStringLiteral("8") + n.right(14).rightJustified(14, QChar(' '));
        }
        return QStringLiteral("82") + n.right(8).rightJustified(8, QChar(' '));
    }
    if (carteira == QLatin1String("CS")) {
        return n.right(10).rightJustified(10, QChar('0'));
    }
    return QStringLiteral("9") + n.right(9).rightJustified(9, QChar('0'));
}

// The digit covers the prefix as well as the number, so the same number can have another digit in
// another wallet. It uses TFxCaixaEconomica::Modulo11, not the Modulo11Padrao of the beneficiary
// digits.
QString TFxCaixaEconomicaSICOB::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return TFxCaixaEconomica::Modulo11(SomenteNumeros(NossoNumeroFormatado(titulo)));
}

// With the flag the base is the last 4 characters of the branch and the last 11 of the code
// (operation and account); without it, the last 8 of the code. The title has no influence on the
// result.
QString TFxCaixaEconomicaSICOB::CalcularDVCedente(const TFxTitulo&, bool usaAgencia) {
    const TFxCedente& c = Cedente();
    const QString base =
        usaAgencia ? c.Agencia().right(4) + c.CodigoCedente.right(11) : c.CodigoCedente.right(8);
    return Modulo11Padrao(SomenteNumeros(base));
}

// The width matters although it only adds zeros, because it shifts the weights of the branch
// digits. Branch 1234 with account 00000001 gives 1 with 8 digits (sum 32) and 5 with 12 (sum 72).
// The file header uses the 8-digit form, segment P the 12-digit one.
QString TFxCaixaEconomicaSICOB::CalcularDVAgenciaCodigo(bool oitoDigitos) const {
    const TFxCedente& c = Cedente();
    return Modulo11Padrao(SomenteNumeros(
        c.Agencia() + c.CodigoCedente.right(8).rightJustified(oitoDigitos ? 8 : 12, QChar('0'))));
}

QString TFxCaixaEconomicaSICOB::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return NossoNumeroFormatado(titulo) + QChar('-') + CalcularDigitoVerificador(titulo);
}

// The form is branch.operation.account-digit. With an 11-digit code and a 4-digit branch it holds
// 4 + 3 + 8 + 1 = 16 digits, which is the width the CNAB 400 records give it.
QString TFxCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString& codigo = c.CodigoCedente;
    // The lower bound of 0 matters for codes under 8 characters: left() with a negative count
    // returns the whole text, and part of the account would appear as the operation.
    const QString operacao = codigo.left(std::max<qsizetype>(codigo.size() - 8, 0)).right(3);
    return c.Agencia().right(4) + QChar('.') + operacao + QChar('.') + codigo.right(8) +
           QChar('-') + CalcularDVCedente(titulo, true);
}

QString TFxCaixaEconomicaSICOB::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString f = NossoNumeroFormatado(titulo);
    const QString codigo = c.CodigoCedente.right(11).rightJustified(11, QChar('0'));
    const QString agencia = c.Agencia().right(4);
    // Both forms fill 25 positions. The short one is 10 + 4 + 11; the long one is 5 + 4 + 2 + 14,
    // where right(14) leaves out the leading "8" of the formatted number.
    const QString livre = f.size() > 11
                              ? codigo.right(5) + agencia + QStringLiteral("87") + f.right(14)
                              : f + agencia + codigo;
    const QString texto = layout::Num(fpNumero, 3, "número do banco") + QChar('9') +
                          MontarFatorVencimento(titulo.Vencimento()) +
                          layout::Valor(titulo.ValorDocumento(), 10, "valor do documento") +
                          layout::Num(SomenteNumeros(livre), 25, "campo livre");
    // The general digit is calculated over the text without it and then inserted as the fifth
    // character, after the bank number and the "9".
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// An empty or numeric wallet marks a title read from a return. Formatting its number again would
// add a second prefix and the two sides would not meet. Leading zeros are dropped on both sides,
// so "0000000123" of "CS" gives the key "123".
QString TFxCaixaEconomicaSICOB::ChaveNossoNumero(const TFxTitulo& titulo) {
    const QString& carteira = titulo.Carteira();
    const bool lido = carteira.isEmpty() || SoDigitos(carteira);
    return SemZerosAEsquerda(
        SomenteNumeros(lido ? titulo.NossoNumero() : NossoNumeroFormatado(titulo)));
}

QString TFxCaixaEconomicaSICOB::NossoNumeroComDigito(const TFxTitulo& titulo,
                                                     const char* campo) const {
    const QString f = NossoNumeroFormatado(titulo);
    if (f.size() > 10) {
        throw EFxBoleto(QStringLiteral("O campo %1 não comporta o nosso número de 15 dígitos do "
                                       "convênio 870: %2")
                            .arg(QString::fromUtf8(campo), f));
    }
    // Modulo11 is called directly because this const method cannot call the non-const
    // CalcularDigitoVerificador. Both must give the same digit.
    return f + TFxCaixaEconomica::Modulo11(SomenteNumeros(f));
}

// The same number can mean different things in the two formats, so LayoutRemessa must be right
// before a return is read. Any layout other than c240 uses the CNAB 400 table, and an unknown code
// gives toTipoOcorrenciaNenhum.
TFxTipoOcorrencia TFxCaixaEconomicaSICOB::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(
               {FxBoleto().LayoutRemessa == c240 ? TiposRetorno240Caixa() : TiposRetorno400Caixa()},
               codOcorrencia)
        .value_or(toTipoOcorrenciaNenhum);
}

// The text depends on the occurrence type as well as the code, so the return readers set the type
// of a title before they translate its reasons. Types not listed give an empty text.
QString TFxCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                             int codMotivo) {
    switch (tipo) {
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
        case toRetornoInstrucaoRejeitada:
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return TextoTabela({kRejeicao}, codMotivo);
        case toRetornoBaixado:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return TextoTabela({kLiquidacao}, codMotivo);
        case toRetornoDebitoTarifas:
            // The shared fee table is cut around code 10 so that this code comes from
            // kCustasDistribuidor.
            return TextoTabela({Trecho(MotivosTarifas(), 1, 9), kCustasDistribuidor,
                                Trecho(MotivosTarifas(), 11, 11)},
                               codMotivo);
        default:
            return {};
    }
}

// Code 1 is outside the ranges taken from the shared tables, which start at 2: it comes from the
// fallback, so a type found in no table is sent as "01". Any layout other than c400 uses the CNAB
// 240 tables, the opposite default of CodOcorrenciaToTipo.
QString TFxCaixaEconomicaSICOB::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo =
        FxBoleto().LayoutRemessa == c400
            ? CodigoDoTipo<TFxTipoOcorrencia>(
                  {Trecho(MovimentosRemessa400BancoDoBrasil(), 2, 10), kCancelarProtesto400,
                   Trecho(MovimentosRemessa400BancoDoBrasil(), 11, 32)},
                  tipo)
            : CodigoDoTipo<TFxTipoOcorrencia>(
                  {Trecho(MovimentosRemessa240Febraban(), 2, 9), kRemessa240Propria}, tipo);
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
