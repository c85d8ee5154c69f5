// Credisan layout: identity, nosso número and its digit, barcode, printed fields, file names,
// the CNAB 400 remittance and return, occurrence tables.
#include "banking/credisan/core/fx_banco_credisan.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// One row joins code, kind and printed text, and the three lookups below scan the rows in order.
// Each code and each kind appears once, so going from code to kind and back gives the same code;
// with a repeated kind the first row would win.
struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

// 15, a settlement at the notary's office, reads as that kind.
constexpr Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, toRetornoComandoRecusado, "03-Comando recusado"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferencia de Carteira - Entrada"},
    {5, toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {10, toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação de recebimento de instruções para protesto"},
    {20, toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {23, toRetornoEntradaEmCartorio, "23-Encaminhamento para protesto"},
    {24, toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, toRetornoJurosDispensados, "25-Dispensar Juros"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoConfirmacaoAlteracaoJurosMora, "27-Confirmação de Alteração de Dados"},
    {28, toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração de Dados Rejeitada"},
    {96, toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

// Code 1 has no row because registration is the fallback in both directions: an unlisted code
// reads as toRemessaRegistrar and an unlisted kind is written as 01.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {3, toRemessaDebitarEmConta},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {30, toRemessaRecusaAlegacaoSacado},
    {31, toRemessaOutrasOcorrencias},
    {34, toRemessaBaixaporPagtoDiretoCedente},
};

// The match is exact apart from surrounding blanks: " DM " gives 01, while "dm" or an empty kind
// gives 00.
QString Especie(const QString& especieDoc) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DR", "06"},
                     {"LC", "08"}, {"WR", "09"}, {"CQ", "10"}, {"DS", "12"}, {"ND", "13"},
                     {"TM", "14"}, {"TS", "15"}, {"FT", "18"}, {"AS", "20"}, {"ME", "21"},
                     {"PC", "22"}, {"OT", "99"}};
    const QString especie = especieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    return QStringLiteral("00");
}

// A monthly rate with four decimals as a whole number, rounded, in its 6 positions.
QString Taxa(double valor, const char* campo) {
    // Two whole digits and four decimals: 1.5 becomes 15000 and is written 015000, and 99.9999 is
    // the largest rate that fits. Rounding keeps a binary fraction just under the wanted value
    // from losing its last digit.
    return CampoNumerico(static_cast<std::int64_t>(std::llround(valor * 10000.0)), 6, campo);
}

}  // namespace

TFxBancoCredisan::TFxBancoCredisan(TFxBanco* AOwner)
    : TFxApenas400<TFxBancoClass>("Não permitido para o layout deste banco.", AOwner) {
    fpDigito = 2;
    fpNome = QStringLiteral("CREDISANCED");
    fpNumero = 89;
    // This is the size outside a return; LerRetorno400 widens it while it reads and puts it back.
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoConta = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 1;
    fpCodigosMoraAceitos = QStringLiteral("2");
}

void RegistrarLayoutCredisan() {
    RegistrarLayout(cobBancoCredisan,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoCredisan>(dono); });
}

// Weights 9 down to 2 from the right, modulus 11: the remainder itself, "X" for 10.
QString TFxBancoCredisan::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Example: for 0000042 the sum is 2 x 9 + 4 x 8 = 50, and 50 mod 11 gives 6. For 0000006 it is
    // 54, the remainder is 10 and the digit is "X". Leading zeros add nothing, so the padding does
    // not change the digit; a number without digits gives 0.
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    int soma = 0;
    int peso = 9;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += (numero[i].unicode() - '0') * peso;
        // After weight 2 the cycle starts again, so the ninth digit from the right weighs 9 like
        // the first.
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? QStringLiteral("X") : QString::number(resto);
}

// Two positions for print, "1" becoming "01"; the barcode takes the wallet by itself in one
// position.
QString TFxBancoCredisan::MontarCampoCarteira(const TFxTitulo& titulo) {
    return titulo.Carteira().trimmed().rightJustified(2, QChar('0'));
}

// For wallet 1 and number 0000042 the result is "01 / 0000042-6".
QString TFxBancoCredisan::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return MontarCampoCarteira(titulo) + QStringLiteral(" / ") + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// The trip through a number drops the account's leading zeros: 0012345 prints as 12345, and an
// account without digits prints as 0.
QString TFxBancoCredisan::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') +
           QString::number(SomenteNumeros(c.Conta()).toLongLong()) + QChar('-') + c.ContaDigito;
}

// The widths add up to the 25 positions of the free field: 1 + 4 + 2 + 7 + 8 + 3. The number goes
// in eight positions, one more than the layout's own size, and without its check digit.
QString TFxBancoCredisan::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(titulo.Carteira().trimmed(), 1, "carteira do código de barras") +
           CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
           CampoNumerico(c.Modalidade.trimmed(), 2, "modalidade do código de barras") +
           CampoNumerico(c.Conta().trimmed(), 7, "conta do código de barras") +
           CampoNumerico(titulo.NossoNumero(), 8, "nosso número do código de barras") +
           CampoNumerico(titulo.Parcela, 3, "parcela do código de barras");
}

// The account (digits only) with its digit and the day; then the counters 01 to 99 before
// ".REM" while the name exists.
QString TFxBancoCredisan::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    // A name chosen by the user is left to the base class; the rules below apply only when there
    // is none.
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return TFxBancoClass::CalcularNomeArquivoRemessa();
    }
    const TFxCedente& c = Cedente();
    // The base has 18 characters: account 12345, digit 6, on 10 March 2025 gives 000012345, 6 and
    // 10032025. Zeros on the left of the account are removed first, so a longer stored form still
    // fits nine positions.
    const QString base =
        CampoNumerico(SemZerosAEsquerda(SomenteNumeros(c.Conta())), 9, "conta do nome do arquivo") +
        CampoNumerico(SomenteNumeros(c.ContaDigito).left(1), 1, "dígito da conta") +
        boleto.Agora().date().toString(QStringLiteral("ddMMyyyy"));
    const QString primeiro = QDir(boleto.DirArqRemessa).filePath(base + QStringLiteral(".REM"));
    if (!QFileInfo::exists(primeiro)) {
        return primeiro;
    }
    return PrimeiroNomeLivreRemessa(base, 1, 99, 2, QStringLiteral(".REM"));
}

void TFxBancoCredisan::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // Has to come with the header, so that what is counted for one file does not carry over into
    // the next.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The list given here fills columns 12 to 40 and 101 to 394, with the agreement in 41 to 46
    // between them, so the columns for the shared helper to complete are those left over. A
    // missing check digit goes as "0", and a branch stored with more than four digits keeps its
    // last four.
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {41, 6, Num, c.Convenio.trimmed(), "convênio (posições 41 a 46)"}, fpNome, 89, fpNome,
        platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
        {
            {12, 8, Alfa, QStringLiteral("COBRANÇA"), "serviço"},
            {20, 7, Brancos},
            {27, 4, Num, SomenteNumeros(c.Agencia()).right(4), "agência"},
            {31, 1, Fixo, c.AgenciaDigito.isEmpty() ? QStringLiteral("0") : c.AgenciaDigito.left(1),
             "dígito da agência"},
            {32, 8, Num, SomenteNumeros(c.Conta()), "conta"},
            {40, 1, Fixo, c.ContaDigito.isEmpty() ? QStringLiteral("0") : c.ContaDigito.left(1),
             "dígito da conta"},
            {101, 7, Num, numeroRemessa, "número da remessa"},
            {108, 287, Brancos},
        }));
}

// Builds one detail record per title and appends it at the end, after the checks and the values
// that depend on several fields are worked out. Nothing is added to `remessa` when a check throws.
void TFxBancoCredisan::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // Decides three fields together: when the client issues the slip, the number, its digit and
    // 109 are sent; otherwise the number is empty, the digit blank and the code 112. They must
    // change together.
    const bool clienteEmite = c.ResponEmissao == tbCliEmite;
    // Interest and fine go as monthly rates: a title carrying another kind is refused.
    if (titulo.ValorMoraJuros > 0 && titulo.CodigoMoraJuros != cjTaxaMensal &&
        titulo.CodigoMoraJuros != cjIsento) {
        // A title without interest passes whatever its kind, since the condition first asks for a
        // value above zero.
        throw EFxBoleto(QStringLiteral("Permitido somente Taxa Juros Mensal"));
    }
    if (titulo.PercentualMulta > 0 && titulo.MultaValorFixo) {
        // The percentage field may also hold an amount, told apart by MultaValorFixo; an amount
        // would be written as a rate, hence the refusal.
        throw EFxBoleto(QStringLiteral("Permitido somente Taxa Multa Mensal"));
    }
    QString sacador;
    if (!avalista.CNPJCPF.trimmed().isEmpty()) {
        // The cuts make the text fit the 40 columns from 352: 21 + 5 for " CNPJ" + 14 digits, or
        // 25 + 4 for " CPF" + 11 digits. A longer label or name would push the document's last
        // digits out.
        sacador = avalista.TipoPessoa == pJuridica
                      ? avalista.NomeAvalista.left(21) + QStringLiteral(" CNPJ") + avalista.CNPJCPF
                      : avalista.NomeAvalista.left(25) + QStringLiteral(" CPF") + avalista.CNPJCPF;
    }
    if (!titulo.Mensagem.isEmpty()) {
        // The first message takes the place of the guarantor's text, as both share the same 40
        // columns; further messages are not sent.
        sacador = titulo.Mensagem.value(0);
    }
    const TDateTime desde2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    // The discount date goes only with a discount above zero and a date later than 1 January 2000;
    // otherwise it is 0, the empty date. This keeps a date left over without a value out of the
    // record.
    const TDateTime dataDesconto =
        titulo.ValorDesconto > Currency() && titulo.DataDesconto > desde2000 ? titulo.DataDesconto
                                                                             : 0;
    // A payer who is neither a person nor a company goes as 00.
    const QString tipoPagador = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                                : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                                 : QStringLiteral("00");
    using enum TipoCampoCnab;
    // The columns run without gaps from 1 to 400, so a new or wider field has to take its room
    // from a neighbour. The sequence number is the size of the list before the append, plus one:
    // with only the header in it, the first title is record 2. Days of negative listing, when
    // above zero, take the place of the days of protest.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                {18, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                {22, 1, Alfa, c.AgenciaDigito.left(1), "dígito da agência"},
                {23, 8, Num, SomenteNumeros(c.Conta()), "conta"},
                {31, 1, Alfa, c.ContaDigito.left(1), "dígito da conta"},
                {32, 6, Num, c.Convenio.trimmed(), "convênio (posições 32 a 37)"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 11, Num, clienteEmite ? SomenteNumeros(titulo.NossoNumero()) : QString(),
                 "nosso número"},
                {74, 1, Fixo,
                 clienteEmite ? CalcularDigitoVerificador(titulo) : QStringLiteral(" "),
                 "dígito do nosso número"},
                {75, 2, Num, titulo.Parcela, "parcela (posições 75 a 76)"},
                {77, 2, Fixo, "00", "zeros"},
                {79, 3, Brancos},
                {82, 1, Fixo, avalista.CNPJCPF.trimmed().isEmpty() ? " " : "A", "sacador"},
                {83, 3, Fixo, clienteEmite ? "109" : "112", "emissão"},
                {86, 16, Zeros},
                {102, 5, Brancos},
                {107, 2, Num, titulo.Carteira().trimmed(), "carteira (posições 107 a 108)"},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "089", "banco"},
                {143, 4, Num, SomenteNumeros(c.Agencia()), "agência cobradora"},
                {147, 1, Fixo, "0", "zero"},
                {148, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Num, titulo.Instrucao1.trimmed(), "primeira instrução"},
                {159, 2, Num, titulo.Instrucao2.trimmed(), "segunda instrução"},
                {161, 6, Fixo,
                 Taxa(titulo.ValorMoraJuros > 0 ? titulo.ValorMoraJuros : 0,
                      "juros de mora (posições 161 a 166)"),
                 "juros de mora"},
                {167, 6, Fixo,
                 Taxa(titulo.PercentualMulta > 0 ? titulo.PercentualMulta : 0,
                      "multa (posições 167 a 172)"),
                 "multa"},
                {173, 1, Brancos},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, tipoPagador, "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {275, 37, Alfa,
                 sacado.Logradouro.trimmed() + QStringLiteral(", ") + sacado.Numero.trimmed() +
                     QStringLiteral(", ") + sacado.Complemento.trimmed(),
                 "endereço do pagador"},
                {312, 15, Alfa, sacado.Bairro.trimmed(), "bairro do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador (posições 327 a 334)"},
                {335, 15, Alfa, sacado.Cidade.trimmed(), "cidade do pagador"},
                {350, 2, Alfa, sacado.UF, "UF do pagador"},
                {352, 40, Alfa, sacador, "sacador/avalista ou mensagem"},
                {392, 2, Num,
                 titulo.DiasDeNegativacao > 0 ? titulo.DiasDeNegativacao : titulo.DiasDeProtesto,
                 "dias de protesto ou negativação (posições 392 a 393)"},
                {394, 1, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

TabelaBeneficiarioRetorno TFxBancoCredisan::BeneficiarioRetorno(const QStringList& retorno) {
    return BeneficiarioAgenciaContaHeader400(retorno);
}

// Reads the header, then one title per detail line. The list and its titles belong to the slip
// object, which is where the caller finds the result.
void TFxBancoCredisan::LerRetorno400(const QStringList& retorno) {
    // Comes before any change to the slip, so a header refused here leaves the beneficiary and the
    // titles as they were.
    const LinhaRetorno header = CabecalhoDoBanco400(retorno);
    TFxBoleto& boleto = FxBoleto();
    const QString agencia = header.Aparado(27, 4);
    const QString conta = header.Aparado(32, 8);
    TFxCedente& c = Cedente();
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    boleto.DataArquivo = header.Data(95, 2);
    // Only on request does the file overwrite the beneficiary; otherwise the one already
    // configured stays.
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(47, 30);
        c.SetAgencia(agencia);
        c.AgenciaDigito = header.Copiar(31, 1);
        c.SetConta(conta);
        c.ContaDigito = header.Copiar(40, 1);
        c.Convenio = header.Copiar(41, 6);
    }

    // The result replaces the list: titles from an earlier reading or waiting for a remittance are
    // dropped.
    boleto.ListadeBoletos.Clear();
    // The number is read with its full width; the layout's size is its own again afterwards,
    // also on a failure.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    // The flag is read once and serves both the size here and the copy below, which must agree:
    // eleven positions from column 63, or twelve with the digit in column 74. The old size was
    // handed to `restaura` before this change, so it is the one put back.
    const bool completo = boleto.LerNossoNumeroCompleto;
    fpTamanhoMaximoNossoNum = completo ? 12 : 11;
    // The first line is the header and the last the trailer, so both are left out; a file with
    // nothing between them gives an empty list.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipoRegistro = linha.Copiar(1, 1);
        // Records "1" and "7" both become titles, read with the same columns; lines of other types
        // are passed over.
        if (tipoRegistro != QLatin1String("1") && tipoRegistro != QLatin1String("7")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        // An unreadable code counts as 0, which has no row in the table, so the title stays in the
        // list with toTipoOcorrenciaNenhum.
        const int codigo = CodigoNumerico(linha.Copiar(109, 2), 0);
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        // Set before the dates and amounts below are read, so that the mode chosen for this line
        // applies to them. It depends on the occurrence, which is why the code is read first.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        // The test is on the code in the file, not on the kind. 7, 8 and 46 have no row in
        // kOcorrencias, so their description is "Outras ocorrências".
        if (codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8 || codigo == 15 ||
            codigo == 46) {
            t->CodigoLiquidacao = linha.Copiar(109, 2);
            t->CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t->OcorrenciaOriginal.Tipo);
        }
        if ((codigo >= 2 && codigo <= 10) || codigo == 85 || codigo == 86) {
            // The two lists grow together, so the same index gives a reason and its text: "05" is
            // stored beside "05 - Motivo 05".
            const QString motivo = linha.Copiar(81, 2);
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                t->OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
        }
        t->DataOcorrencia = linha.Data(111, 2);
        const TDateTime vencimento = linha.Data(147, 2);
        // A line without a due date leaves the title's own value untouched.
        if (vencimento > 0) {
            t->SetVencimento(vencimento);
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        // This field is a double, unlike the neighbouring amounts, hence the conversion.
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The file carries two positions and this layout's wallet has one: "01" becomes "1".
        t->SetCarteira(linha.Copiar(107, 2).trimmed().right(1));
        // With its digit when the complete number is asked for.
        t->SetNossoNumero(linha.Copiar(63, completo ? 12 : 11));
        // The date is read only when its six digits are not all zero, so an occurrence without a
        // credit leaves DataCredito as the new title had it.
        if (linha.Inteiro(176, 6, 0) != 0) {
            t->DataCredito = linha.Data(176, 2);
        }
    }
}

TFxTipoOcorrencia TFxBancoCredisan::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    return toTipoOcorrenciaNenhum;
}

// The way back from CodOcorrenciaToTipo. A kind without a row gives an empty text, so callers must
// be ready for no code.
QString TFxBancoCredisan::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return CodigoDoisDigitos(o.codigo);
        }
    }
    return QString();
}

QString TFxBancoCredisan::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // Handled before the scan because this kind has no row. Other kinds missing from the table
    // give an empty text instead.
    if (tipo == toTipoOcorrenciaNenhum) {
        return QStringLiteral("Outras ocorrências");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return QString::fromUtf8(o.texto);
        }
    }
    return QString();
}

// The bank publishes no reason texts: the code and its number.
QString TFxBancoCredisan::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia, int codMotivo) {
    // arg fills both places marked %1 with the same two-digit code, so 5 gives "05 - Motivo 05".
    // The kind of occurrence plays no part.
    return QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codMotivo));
}

TFxTipoOcorrencia TFxBancoCredisan::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia).value_or(toRemessaRegistrar);
}

QString TFxBancoCredisan::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // Any kind outside the table is written as 01, toRemessaRegistrar among them, so a new
    // instruction needs its row in kRemessa or it goes out as a registration.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

}  // namespace banking
