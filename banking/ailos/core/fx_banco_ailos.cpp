// Ailos layout: identity, the composed nosso número and its digit, barcode, printed fields, the
// CNAB 400 remittance (records "7" and "5") and return. The CNAB 240 records are in
// fx_banco_ailos_cnab240.cpp.
#include "banking/ailos/core/fx_banco_ailos.h"

#include <algorithm>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// Turns a title and its cedente into the printed fields, the barcode and the fixed-width CNAB 400
// lines, and turns return lines back into titles. FormatarNossoNumero is the common source of the
// 17-digit number: the check digit, the printed field and the detail record take it from there,
// while the barcode lays out the account and number itself. A remittance is appended to one list,
// header first, because each detail takes its sequence number from the list's size. LayoutRemessa
// changes the species and payer codes, so it has to be set before they are asked for.
TFxBancoAilos::TFxBancoAilos(TFxBanco* AOwner) : TFxBancoSegmentos240(AOwner) {
    DefinirIdentidade(85, 0, "AILOS");
    DefinirTamanhos(17, 4, 8, 2);
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

void RegistrarLayoutAilos() {
    const auto criar = [](TFxBanco* dono) { return std::make_unique<TFxBancoAilos>(dono); };
    // One factory serves both kinds, so a slip set to either gets the same class and the same
    // rules.
    RegistrarLayout(cobBancoAilos, criar);
    RegistrarLayout(cobBancoCECRED, criar);
}

// Both remittance headers call this first, so a second file made with the same object does not
// start from the totals of the one before. The base class clears its own counters, then the three
// that the CNAB 240 trailer reads go back to zero.
void TFxBancoAilos::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fRegistros = 0;
    fTitulos = 0;
    fValorTotalDocs = Currency();
}

QString TFxBancoAilos::GetLocalPagamento() {
    return QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos.");
}

// The empty body means that this hook refuses nothing: an account with no digit passes it.
void TFxBancoAilos::EhObrigatorioContaDV() {}

// The three parameters are ignored because the length is fixed: 8 places for the account and 9 for
// the number. The account makes up part of the number, so a blank one is refused here, before a
// length is given.
int TFxBancoAilos::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&) {
    if (Cedente().Conta().trimmed().isEmpty()) {
        throw EFxBoleto(QStringLiteral("Banco Cecred requer que a Conta seja informada."));
    }
    return 17;
}

// Strips both parts to their digits, refuses an empty one, and pads them to 8 and 9 places.
// Account 1234 with digit 5 and number 678 give 00012345 and 000000678, joined as
// 00012345000000678.
QString TFxBancoAilos::FormatarNossoNumero(const TFxTitulo& titulo) const {
    const TFxCedente& c = Cedente();
    // The digit is joined before the stripping, so it takes the last of the eight places and
    // counts towards that limit.
    const QString conta = SomenteNumeros(c.Conta() + c.ContaDigito);
    if (conta.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Banco Cecred requer que a Conta seja informada."));
    }
    // The emptiness test comes after the stripping, so a number made only of letters or
    // punctuation is refused as well instead of going out as nine zeros.
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    if (numero.isEmpty()) {
        throw EFxBoleto(QStringLiteral("O campo nosso número precisa ser informado."));
    }
    // An account of more than 8 significant digits would lose its last ones: refused.
    return CampoNumerico(DigitosOuZero(conta), 8, "conta e dígito no nosso número") +
           CampoNumerico(DigitosOuZero(numero), 9, "nosso número");
}

// For 00012345000000678 the products from the right are 8x9, 7x8 and 6x7, then zeros, then 5x8,
// 4x7, 3x6, 2x5 and 1x4. They add up to 270, and 270 mod 11 leaves 6, so the digit is "6".
QString TFxBancoAilos::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Weights 9 down to 2 from the rightmost digit, then 9 again; the digit is the remainder.
    const QString base = FormatarNossoNumero(titulo);
    int soma = 0;
    int peso = 9;
    for (int i = static_cast<int>(base.size()) - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        // The weight falls by one at each step to the left, and after 2 it starts over at 9, so a
        // full turn covers eight digits.
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int r = soma % 11;
    // A remainder of 10 would need two characters, so it becomes "1", the same digit that a
    // remainder of 1 gives. A remainder of 0 stays "0".
    return r == 10 ? QStringLiteral("1") : QString::number(r);
}

// The slip shows the bare 17 digits; the check digit is not attached here.
QString TFxBancoAilos::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return FormatarNossoNumero(titulo);
}

// Agency 0101 with digit 2 and account 1234 with digit 5 print as 0101-2/1234-5. The separators
// are written even when a digit is empty.
QString TFxBancoAilos::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + DigitosOuZero(c.Conta()) +
           QChar('-') + c.ContaDigito;
}

// Everything but the check digit is laid out first, in a fixed order. After the amount come 6 + 8
// + 9 + 2 = 25 digits: convênio, account with its digit, number and carteira. The account and
// number have the same widths as in FormatarNossoNumero, so a change to one of them must be made
// in both places.
QString TFxBancoAilos::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString texto = QStringLiteral("0859") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          CampoNumerico(DigitosOuZero(c.Convenio), 6, "convênio") +
                          CampoNumerico(DigitosOuZero(c.Conta() + c.ContaDigito), 8, "conta") +
                          CampoNumerico(DigitosOuZero(titulo.NossoNumero()), 9, "nosso número") +
                          CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira");
    // The check digit is worked out over the whole text without it and then put in as the fifth
    // character. The text must therefore be complete before this line.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoAilos::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    // The two formats number the species differently: DM is "02" in CNAB 240 and "01" in CNAB 400.
    // In CNAB 240 any species other than DM goes as "04".
    if (FxBoleto().LayoutRemessa == c240) {
        return especie == QLatin1String("DM") ? QStringLiteral("02") : QStringLiteral("04");
    }
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                     {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    // The match is exact and case-sensitive once the outer blanks are gone, so "dm" does not find
    // DM.
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    // A species outside the table goes out as "00" and raises no error.
    return QStringLiteral("00");
}

QString TFxBancoAilos::CodigoTipoPagador(const TFxTitulo& titulo) {
    return TipoPagadorPorLayout(FxBoleto().LayoutRemessa, titulo.Sacado.TipoPessoa);
}

// Segment P of the CNAB 240 remittance sends this code as its carteira. A characteristic not named
// here counts as "1".
QString TFxBancoAilos::CodigoCaracteristicaTitulo(const TFxTitulo& titulo) {
    switch (titulo.CaracTitulo) {
        case tcVinculada:
            return QStringLiteral("2");
        case tcCaucionada:
            return QStringLiteral("3");
        case tcDescontada:
            return QStringLiteral("4");
        default:
            return QStringLiteral("1");
    }
}

// Running and business days both become "1", so the file does not tell them apart through this
// code. GerarRegistroTransacao240 reads the result to pick the day count: "1" takes the protest
// days, "2" the negativação days, and "3" leaves zero.
QString TFxBancoAilos::CodigoProtestoNegativacao(const TFxTitulo& titulo) {
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
        case cnProtestarUteis:
            return QStringLiteral("1");
        case cnNegativar:
            return QStringLiteral("2");
        default:
            return QStringLiteral("3");
    }
}

QString TFxBancoAilos::CodigoMoraJurosRemessa(const TFxTitulo& titulo) {
    // An amount without a date, or a date without an amount, gives "3" whatever the title's own
    // code says. A daily amount of 2.50 with no start date is therefore sent as "3", not "1".
    if (titulo.ValorMoraJuros <= 0 || titulo.DataMoraJuros <= 0) {
        return QStringLiteral("3");
    }
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia:
            return QStringLiteral("1");
        case cjTaxaMensal:
            return QStringLiteral("2");
        default:
            return QStringLiteral("3");
    }
}

QString TFxBancoAilos::CodigoMultaRemessa(const TFxTitulo& titulo) {
    // "1" an amount (a fixed fine, or a rate the title asks to charge as its amount), "2" a rate.
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    // Segment R relies on this choice: when "1" comes from cmPercentual and not from a fixed fine,
    // it converts the rate into an amount. The two places must change together.
    return titulo.MultaValorFixo || titulo.CodigoMulta == cmPercentual ? QStringLiteral("1")
                                                                       : QStringLiteral("2");
}

void TFxBancoAilos::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // The counters are cleared before the file's first line is written.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each entry gives the first column, counted from 1, the width, the kind and the value. The
    // entries leave no gap: 137 + 258 = 395, and the six columns from 395 end at 400, so widening
    // one means moving those after it. The sequence is the constant 000001, which holds only when
    // the header is the first line of the list.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 19, Fixo, "01REMESSA01COBRANCA", "identificação do arquivo"},
                           {20, 7, Brancos},
                           {27, 4, Num, DigitosOuZero(c.Agencia()), "agência"},
                           {31, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                           {32, 8, Num, DigitosOuZero(c.Conta()), "conta"},
                           {40, 1, Alfa, c.ContaDigito, "dígito da conta"},
                           {41, 6, Zeros},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 18, Alfa, QStringLiteral("085AILOS"), "banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 7, Num, numeroRemessa, "número da remessa"},
                           {108, 22, Brancos},
                           {130, 7, Num, DigitosOuZero(c.Convenio), "convênio"},
                           {137, 258, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Writes one type 7 line and, for a title with a fine, a type 5 line right after it. The values
// that depend on the movement are settled first, and then the record is laid out in one piece.
void TFxBancoAilos::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // -1 stands for a carteira that is not a number; it is refused before a line is appended, so
    // the list stays as it was.
    const int carteira = CodigoNumerico(titulo.Carteira(), -1);
    if (carteira < 0) {
        throw EFxBoleto(QStringLiteral("O campo carteira (posições 107 a 108) precisa ser um "
                                       "número: %1")
                            .arg(titulo.Carteira()));
    }
    const QString cobranca = CobrancaPorCaracteristica400(carteira, titulo.CaracTitulo);
    QString instrucao = QStringLiteral("00");
    // The days field starts as two blanks and becomes a number only in the protest branch. It is
    // kept apart from the table below because its kind changes, not just its value.
    CampoCnab dias(392, 2, TipoCampoCnab::Brancos);
    // Only movements 01 and 09 carry a protest instruction, and only when the protest date is
    // after the due date. A title due on the 10th with protest on the 15th gets instruction 06 and
    // 5 days; with protest on the 10th it keeps 00 and blanks.
    if ((movimento == QLatin1String("01") || movimento == QLatin1String("09")) &&
        titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        instrucao = QStringLiteral("06");
        dias = CampoCnab(392, 2, TipoCampoCnab::Num,
                         DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), "dias de protesto");
    } else if (movimento == QLatin1String("02")) {
        instrucao = QStringLiteral("44");
    }
    // Only the first message line fits this record's 40 columns. The test is needed because at(0)
    // on an empty list is out of range.
    const QString mensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.at(0);
    // This is read before the append, so the size counts the lines already written. After the
    // header alone it gives 2; if that title also has a fine record numbered 3, the next title
    // gets 4.
    const int linha = static_cast<int>(remessa.size()) + 1;

    using enum TipoCampoCnab;
    // LerRetorno400 takes the company's use, the nosso número and the carteira from the same
    // columns as here: 39, 64 and 107.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 7)"))
            .Montar({
                {1, 1, Fixo, "7", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {18, 4, Num, DigitosOuZero(c.Agencia()), "agência"},
                {22, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                {23, 8, Num, DigitosOuZero(c.Conta()), "conta"},
                {31, 1, Alfa, c.ContaDigito, "dígito da conta"},
                {32, 7, Num, DigitosOuZero(c.Convenio), "convênio"},
                {39, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {64, 17, Fixo, FormatarNossoNumero(titulo), "nosso número"},
                {81, 4, Zeros},
                {85, 7, Brancos},
                {92, 3, Num, CodigoNumerico(c.Modalidade, 0), "variação da carteira"},
                {95, 7, Zeros},
                {102, 5, Fixo, cobranca, "tipo de cobrança"},
                {107, 2, Num, carteira, "carteira"},
                {109, 2, Fixo, movimento, "comando"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "085", "banco"},
                {143, 4, Zeros},
                {147, 1, Brancos},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Fixo, instrucao, "instrução"},
                {159, 2, Fixo, "00", "segunda instrução"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                // The discount's limit date goes with its amount.
                {174, 6, Data6,
                 titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0),
                 "data limite do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Zeros},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 37, Alfa, sacado.NomeSacado, "nome do sacado"},
                {272, 3, Brancos},
                {275, 40, Alfa,
                 sacado.Logradouro.trimmed() + QStringLiteral(", ") + sacado.Numero.trimmed(),
                 "endereço do sacado"},
                {315, 12, Alfa, sacado.Bairro.trimmed(), "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade.trimmed(), "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 40, Alfa, mensagem, "mensagem"},
                dias,
                {394, 1, Brancos},
                {395, 6, Num, linha, "sequencial do registro"},
            }));
    // PercentualMulta holds the amount when MultaValorFixo is set and the rate otherwise, so one
    // test covers both. At zero no type 5 line is written and the sequence has no gap.
    if (titulo.PercentualMulta > 0) {
        // "1" the fine's amount, "2" its rate; from the day the title gives, else the day after
        // the due date.
        const bool valor = titulo.MultaValorFixo;
        // The detail has just taken the number in linha, so this record takes the one after it.
        remessa.append(
            Registro(400, QStringLiteral("de multa (tipo 5)"))
                .Montar({
                    {1, 1, Fixo, "5", "tipo de registro"},
                    {2, 2, Fixo, "99", "tipo de serviço"},
                    {4, 1, Fixo, valor ? "1" : "2", "código da multa"},
                    {5, 6, Fixo, DataMultaRemessa(titulo, QStringLiteral("ddmmyy")),
                     "data da multa"},
                    {11, 12, Fixo, layout::Escalado(titulo.PercentualMulta, 12, "multa"), "multa"},
                    {23, 372, Brancos},
                    {395, 6, Num, linha + 1, "sequencial do registro"},
                }));
    }
}

void TFxBancoAilos::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

TabelaBeneficiarioRetorno TFxBancoAilos::BeneficiarioRetorno(const QStringList& retorno) {
    // The format is told from the length of the first line, not from LayoutRemessa. The emptiness
    // test protects the index; an empty list goes on to the CNAB 400 reader.
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    return BeneficiarioAgenciaContaHeader400(retorno);
}

// Reads the header, copies the cedente only when asked, and then rebuilds the title list from the
// type 7 lines. The occurrence is decoded first in each line because the strictness, the reason
// text and the settlement text all depend on it.
void TFxBancoAilos::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, 4);
    const QString agenciaDigito = header.Copiar(31, 1);
    const QString conta = header.Aparado(32, 8);
    const QString contaDigito = header.Copiar(40, 1);
    const QString codigoCedente = header.Copiar(41, 6);
    // Columns 41 to 46 are used twice: as text for the cedente's code and as a number for the
    // file.
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(41, 6, 0));
    // A zero date field gives an empty date instead of being parsed as a day.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);

    // Without this flag the cedente keeps the data set before the file was read.
    if (boleto.LeCedenteRetorno) {
        GuardarBeneficiario(c, nome, agencia, agenciaDigito, conta, contaDigito);
        c.CodigoCedente = codigoCedente;
    }

    // The titles read replace those already in the list; they are not added to them.
    boleto.ListadeBoletos.Clear();
    // The first and last lines are passed over as header and trailer, so a file of two lines or
    // fewer yields no titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("7")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = linha.Copiar(39, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        const int ocorrencia =
            CodigoObrigatorio(linha, 109, 2, "código de ocorrência não numérico");
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        // This has to come before the dates and amounts are read. A settlement, or any line with a
        // received amount other than zero, is read strictly, and the credit date below follows the
        // same setting.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(306, 13, 0) != 0);
        static const int kLiquidacao[] = {5, 6, 7, 8, 15, 46};
        if (std::find(std::begin(kLiquidacao), std::end(kLiquidacao), ocorrencia) !=
            std::end(kLiquidacao)) {
            // The two characters are kept as they stand in the line, so code 6 is stored as "06".
            t->CodigoLiquidacao = linha.Copiar(109, 2);
            t->CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t->OcorrenciaOriginal.Tipo);
        }
        // The reason columns are read only for occurrences 2 to 10. The code and its text are
        // added together, so the two lists stay in step.
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const int motivo = CodigoObrigatorio(linha, 87, 2, "motivo não numérico");
            t->MotivoRejeicaoComando.append(linha.Copiar(87, 2));
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
        }
        LerDatasEValoresDetalhe400(linha, *t);
        // The file gives one amount here, and it fills both the received and the paid value.
        t->ValorRecebido = linha.Valor(306, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The title is handed all 17 columns, the account's eight as well as the number's nine.
        t->SetNossoNumero(linha.Copiar(64, 17));
        t->SetCarteira(linha.Copiar(107, 2));
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // A zero credit date is passed over on an ordinary line, but a strict line has its date
        // read even when the field is zero.
        if (linha.Inteiro(176, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(176, 2);
        }
    }
}

}  // namespace banking
