// BOCOM BBM layout: Bradesco's slips with its own CNAB 400 records and code tables; the return
// read by Bradesco's reader under 107.
#include "banking/bocombbm/core/fx_banco_bocom_bbm.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Writes CNAB 400 remittance records for BOCOM BBM on top of the Bradesco layout and turns return
// and reason codes into kinds and Portuguese texts. The header comes first and resets the
// counters; each title then appends its detail, a message record if it has messages, and an
// address record if it names a guarantor. Records share one string list whose size gives the next
// sequence number, so an entry must be exactly one record. Return files go through the inherited
// reader with the bank number and name swapped for the duration of the call. The code lookups are
// searches over constant tables, and the CNAB 240 methods throw.
const QString kNaoPermitido = QStringLiteral("Não permitido para o layout deste banco.");

// One row ties a return code to its kind and its display text. The three occurrence lookups below
// all scan these rows from the top and stop at the first match.
struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

// Codes and kinds each appear once here, so the table can be read in both directions without
// ambiguity. A second row for the same kind would be found by code, but the reverse lookups would
// still answer with the first one.
constexpr Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após baixa ou Título não registrado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};

// Holds only the rows that differ from Bradesco's table. The join below picks code 4 and codes 45
// to 90 from here, so a row added with another code, say 44, stays out of the result until those
// bounds change too.
constexpr CodigoTexto kMotivosRegistroConfirmadoProprios[] = {
    {4, "04-Código do movimentacao nao permitido para a carteira"},
    {45, "45-Nome do Pagador inválido"},
    {46, "46-Tipo/num. de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {54, "54-Beneficiário Final não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {76,
     "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
     "retorno para as empresas cadastradas nessa condição"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email pagador nao enviado - Titulo com debito automatico"},
    {90, "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
};

// Bradesco's wording of 00, 01 and 15 to 43.
std::span<const CodigoTexto> MotivosRegistroConfirmado() {
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoRegistroConfirmado);
    // Joined once, on the first call, and kept static because the function hands out a span, which
    // owns nothing: rows in an ordinary local would be gone by the time the caller reads them. The
    // pieces are listed in ascending code order and do not overlap, so a code comes from one
    // source only.
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 0, 1), Trecho(kMotivosRegistroConfirmadoProprios, 4, 4),
         Trecho(bradesco, 15, 43), Trecho(kMotivosRegistroConfirmadoProprios, 45, 90)});
    return linhas;
}

constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia/Conta/Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira/Agencia/Conta/Nosso Numero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

constexpr CodigoTexto kMotivosBaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10-Baixa comandada pelo cliente"},
};

// Reason codes have meaning only together with the occurrence kind: 0 is payment in cash here but
// an accepted occurrence in the table above, and 15 is payment by cheque here but an invalid
// account combination for a rejected write-off. That is why the tables must not be merged.
constexpr CodigoTexto kMotivosLiquidado[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio não efetuado"},
};

// 116 has three digits, so code that parses or formats reasons for this kind cannot assume two.
constexpr CodigoTexto kMotivosOcorrenciasDoSacado[] = {
    {78, "78-Pagador alega que faturamento e indevido"},
    {116, "116-Pagador aceita/reconhece o faturamento"},
};

constexpr CodigoTexto kMotivosDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo Pagador e baixado, conforme negociação"},
};

// BOCOM BBM's wording over Bradesco's table for the kinds it takes from it: a text of its own,
// a code Bradesco lacks, or nullptr for a code Bradesco lists and BOCOM BBM does not.
constexpr MotivoProprio kMotivosProprios[] = {
    {toRetornoComandoRecusado, 45, "45-Nome do Pagador não informado"},
    {toRetornoComandoRecusado, 46, "46-Tipo/número de inscrição do Pagador inválidos"},
    {toRetornoComandoRecusado, 47, "47-Endereço do Pagador não informado"},
    {toRetornoComandoRecusado, 53, "53-Tipo de inscrição do Beneficiário Final inválidos"},
    {toRetornoComandoRecusado, 97, "97-Instrução não permitida título negativado"},
    {toRetornoComandoRecusado, 98, "98-Inclusão Bloqueada face a determinação Judicial"},
    {toRetornoComandoRecusado, 99, "99-Telefone beneficiário não informado / inconsistente"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 46,
     "46-Tipo/número de inscrição do pagador inválidos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 53,
     "53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 54, "54-Beneficiário Final não informado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 88, "88-E-mail Pagador não lido no prazo 5 dias"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 91, "91-E-mail Pagador não recebido"},
    {toRetornoDebitoTarifas, 3, "03-Tarifa de sustação/Excl Negativação"},
    {toRetornoDebitoTarifas, 4, "04-Tarifa de protesto/Incl Negativação"},
    {toRetornoDebitoTarifas, 55, "55-Tarifa tentativa cons deb aut"},
    {toRetornoDebitoTarifas, 110, nullptr},
};

// The reason texts of the kinds BOCOM BBM words otherwise throughout.
std::span<const CodigoTexto> MotivosDoTipoProprio(TFxTipoOcorrencia tipo) {
    // Picks a complete table, with no fallback to Bradesco's wording for a code it lacks. A kind
    // handled in the first switch of CodMotivoRejeicaoToDescricao never gets here, so adding a
    // case for one of those would have no effect.
    switch (tipo) {
        case toRetornoRegistroConfirmado:
            return MotivosRegistroConfirmado();
        case toRetornoRegistroRecusado:
            return MotivosRegistroRecusadoNumerados400();
        case toRetornoBaixaRejeitada:
            return kMotivosBaixaRejeitada;
        case toRetornoBaixadoViaArquivo:
            return kMotivosBaixadoViaArquivo;
        case toRetornoLiquidado:
            return kMotivosLiquidado;
        case toRetornoOcorrenciasDoSacado:
            return kMotivosOcorrenciasDoSacado;
        case toRetornoDesagendamentoDebitoAutomatico:
            return kMotivosDesagendamentoDebitoAutomatico;
        default:
            // An empty span makes the search find nothing, and the caller then answers with its
            // generic text.
            return {};
    }
}

QString Especie(const QString& especieDoc) {
    static constexpr EspecieRemessa400 kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
        {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"}};
    // The input is trimmed and compared without regard to case, so " dm " gives "01" just as "DM"
    // does.
    return CodigoEspecie400(especieDoc.trimmed(), kEspecies, Qt::CaseInsensitive);
}

// Drops punctuation and leading zeros before the value goes into a numeric field: "1234-5" becomes
// 12345 and "09" becomes 9. Text without digits gives 0, and so does a number too large for 64
// bits, because toLongLong returns 0 when it fails.
std::int64_t Inteiro(const QString& texto) {
    return static_cast<std::int64_t>(SomenteNumeros(texto).toLongLong());
}

}  // namespace

TFxBancoBocomBBM::TFxBancoBocomBBM(TFxBanco* AOwner) : TFxBancoBradesco(AOwner) {
    fpNumeroCorrespondente = 107;
    // 237 is the number in force for everything except reading a return, where LerRetorno400 puts
    // 107 in its place for the length of the call.
    fpNumero = 237;
    fpDensidadeGravacao = QStringLiteral("01600000");
    // The base constructor has already run, so whatever guidance it left is removed first; the
    // slip then carries just the credit assignment notice.
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(QStringLiteral(
        "Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."));
}

// Stores a factory, not an instance: each use of the lambda creates a new layout object for the
// given owner. Nothing here runs this by itself, so it has to be called before the layout is
// requested.
void RegistrarLayoutBocomBBM() {
    RegistrarLayout(cobBancoBocomBBM,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBocomBBM>(dono); });
}

// The detail, the message record and the guarantor record all take the number from here, which
// keeps the three in agreement about the title they belong to.
TFxNossoNumeroRemessa TFxBancoBocomBBM::NossoNumeroRemessa(const TFxTitulo& titulo) {
    TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // Empty text and text without digits also convert to 0, so they take this branch as well. The
    // number then goes out as eleven zeros, the width of its field, with digit 0 in place of a
    // calculated check digit.
    if (SomenteNumeros(nn.NossoNumero).toLongLong() == 0) {
        nn.NossoNumero = QString(11, QChar('0'));
        nn.Digito = QStringLiteral("0");
    }
    return nn;
}

// Builds the printed form from the title's own number, not from NossoNumeroRemessa, so the zero
// substitution does not apply and the check digit is always calculated. Carteira 09 with number
// 00000000123 gives "09/00000000123-" followed by that digit.
QString TFxBancoBocomBBM::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

void TFxBancoBocomBBM::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    QString nome = c.Nome;
    // The guarantor of the first title, when named, replaces the beneficiary as the company name
    // of the whole file; later titles are not looked at. The count is tested first because index 0
    // does not exist in an empty list.
    if (boleto.ListadeBoletos.Count() > 0 &&
        !boleto.ListadeBoletos[0].Sacado.SacadoAvalista.NomeAvalista.isEmpty()) {
        nome = boleto.ListadeBoletos[0].Sacado.SacadoAvalista.NomeAvalista;
    }
    // A file date of zero or below counts as not set, and the current time supplied by the boleto
    // object is used.
    const TDateTime data = boleto.DataArquivo > 0
                               ? boleto.DataArquivo
                               : platform::base::DateTimeToTDateTime(boleto.Agora());
    using enum TipoCampoCnab;
    // The listed fields run without a gap from 101 to 394 (118 plus 277 ends there), just short of
    // the six positions where the other records carry their sequence number. The movement
    // parameter is padded on the left to its two positions, so "1" becomes " 1".
    remessa.append(
        HeaderCobranca400(Registro(400, QStringLiteral("header CNAB 400")),
                          {27, 20, Num, SomenteNumeros(c.CodigoCedente), "código da empresa"}, nome,
                          237, fpNome, data,
                          {
                              {101, 8, Brancos},
                              {109, 2, Fixo, fpCodParametroMovimento.rightJustified(2, QChar(' ')),
                               "parâmetro de movimento"},
                              {111, 7, Num, numeroRemessa, "número da remessa"},
                              {118, 277, Brancos},
                          }));
}

// Appends one to three records for a title, in the order detail, messages, guarantor address. With
// only the header in the list the detail is number 2, the messages 3 and the address 4; without
// messages the address becomes 3.
void TFxBancoBocomBBM::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const TFxNossoNumeroRemessa nn = NossoNumeroRemessa(titulo);
    // Each of the two identifiers stands in for the other when empty. A title with only SeuNumero
    // "A1" sends "A1" both at position 38 and at position 111; if both are empty, both fields
    // receive empty text.
    const QString seuNumero =
        titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    const QString documento =
        titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento;
    // Joined after the finished record, so the key lies beyond column 400 and does not shift any
    // of the fields.
    const QString chave = ChaveNFe400(titulo, false);
    using enum TipoCampoCnab;
    // The list covers the record except positions 157 to 218, which have to come from
    // CamposValores400. The penalty is sent in hundredths of a percent: 2.5 becomes 250 in a
    // four-position field. Rounding matters because a product such as 1.15 * 100 falls just under
    // 115 in floating point and a plain cast would give 114. The sequence number is taken before
    // the append, hence the plus one.
    remessa.append(
        MontarSobreBase(
            Registro(400, QStringLiteral("de detalhe (tipo 1)")),
            CamposValores400(titulo, MontarInstrucoesProtesto400(titulo)),
            {
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 20, Zeros},
                {22, 3, Num, Inteiro(titulo.Carteira()), "carteira"},
                {25, 5, Num, Inteiro(c.Agencia()), "agência"},
                {30, 7, Num, Inteiro(c.Conta()), "conta"},
                {37, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 25, Alfa, seuNumero, "seu número"},
                {63, 3, Fixo, "237", "banco"},
                {66, 1, Fixo, titulo.PercentualMulta > 0 ? "2" : "0", "código da multa"},
                {67, 4, Num,
                 static_cast<std::int64_t>(std::llround(CalcularPercentualMulta(titulo) * 100)),
                 "percentual da multa (posições 67 a 70)"},
                {71, 11, Num, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito.left(1), "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1", "emissão"},
                {94, 1, Fixo, "N", "débito automático"},
                {95, 14, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, documento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},
                {148, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento +
                     QChar(' ') + sacado.Bairro,
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Mensagem, "mensagem do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador (posições 327 a 334)"},
                {335, 15, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do sacador/avalista"},
                {350, 2, Brancos},
                {352, 43, Alfa, avalista.NomeAvalista, "sacador/avalista"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }) +
        chave);
    // The detail is already in the list, so its size equals the detail's own number, and the
    // method adds one for the message record.
    const QString mensagem = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    // An empty string means there is no record to write. Appending it anyway would leave a blank
    // line in the file and push up the sequence numbers that follow.
    if (!mensagem.isEmpty()) {
        remessa.append(mensagem);
    }
    if (!avalista.NomeAvalista.isEmpty()) {
        // The list size is read again because the message record may or may not have been added.
        // Positions 367 to 394 repeat carteira, agency, account and number from the title, as in
        // the message record, which ties the address to its title. Trimming removes the separating
        // blanks left when address parts are empty.
        remessa.append(
            Registro(400, QStringLiteral("de endereço do sacador/avalista (tipo 7)"))
                .Montar({
                    {1, 1, Fixo, "7", "tipo de registro"},
                    {2, 45, Alfa,
                     (avalista.Logradouro + QChar(' ') + avalista.Numero + QChar(' ') +
                      avalista.Bairro)
                         .trimmed(),
                     "endereço do sacador/avalista"},
                    {47, 8, Num, SomenteNumeros(avalista.CEP),
                     "CEP do sacador/avalista (posições 47 a 54)"},
                    {55, 20, Alfa, avalista.Cidade, "cidade do sacador/avalista"},
                    {75, 2, Alfa, avalista.UF, "UF do sacador/avalista"},
                    {77, 290, Brancos},
                    {367, 3, Num, Inteiro(titulo.Carteira()), "carteira"},
                    {370, 5, Num, Inteiro(c.Agencia()), "agência"},
                    {375, 7, Num, Inteiro(c.Conta()), "conta"},
                    {382, 1, Alfa, c.ContaDigito.left(1), "dígito da conta"},
                    {383, 11, Num, nn.NossoNumero, "nosso número"},
                    {394, 1, Alfa, nn.Digito.left(1), "dígito do nosso número"},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

// Record "2": message lines 1 to 4 (the detail has no place for the first), the second and
// third discounts and the title's identification.
QString TFxBancoBocomBBM::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    const QStringList& m = titulo.Mensagem;
    if (m.isEmpty()) {
        return QString();
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = NossoNumeroRemessa(titulo);
    using enum TipoCampoCnab;
    // QStringList::value returns an empty string past the end, so a title with a single message
    // needs no bounds check and leaves the other three fields empty. Messages from the fifth
    // onwards are not sent.
    return Registro(400, QStringLiteral("de mensagens (tipo 2)"))
        .Montar({
            {1, 1, Fixo, "2", "tipo de registro"},
            {2, 80, Alfa, m.value(0), "mensagem 1"},
            {82, 80, Alfa, m.value(1), "mensagem 2"},
            {162, 80, Alfa, m.value(2), "mensagem 3"},
            {242, 80, Alfa, m.value(3), "mensagem 4"},
            {322, 6, Data6, titulo.DataDesconto2, "data do desconto 2"},
            {328, 13, Valor, titulo.ValorDesconto2, "valor do desconto 2"},
            {341, 6, Data6, titulo.DataDesconto3, "data do desconto 3"},
            {347, 13, Valor, titulo.ValorDesconto3, "valor do desconto 3"},
            {360, 7, Brancos},
            {367, 3, Num, Inteiro(titulo.Carteira()), "carteira"},
            {370, 5, Num, Inteiro(c.Agencia()), "agência"},
            {375, 7, Num, Inteiro(c.Conta()), "conta"},
            {382, 1, Alfa, c.ContaDigito.left(1), "dígito da conta"},
            {383, 11, Num, nn.NossoNumero, "nosso número"},
            {394, 1, Fixo, nn.Digito.left(1), "dígito do nosso número"},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

// This and the next three overrides refuse CNAB 240 with an exception, so a caller gets an error
// and never a record or a parsed return in that format.
QString TFxBancoBocomBBM::GerarRegistroHeader240(int) {
    throw EFxBoleto(kNaoPermitido);
}

QString TFxBancoBocomBBM::GerarRegistroTransacao240(TFxTitulo&) {
    throw EFxBoleto(kNaoPermitido);
}

QString TFxBancoBocomBBM::GerarRegistroTrailler240(const QStringList&) {
    throw EFxBoleto(kNaoPermitido);
}

void TFxBancoBocomBBM::LerRetorno240(const QStringList&) {
    throw EFxBoleto(kNaoPermitido);
}

// Bradesco's reader under 107 and "BoComBBM"; 237 and "BRADESCO" again afterwards, also on a
// failure.
void TFxBancoBocomBBM::LerRetorno400(const QStringList& retorno) {
    // Holds references to the two live fields plus copies of their values, and the destructor
    // writes the copies back on a normal return and on an exception alike. It must be initialised
    // before the assignments below; otherwise it would save, and later restore, 107 and
    // "BoComBBM".
    struct Restaura {
        int& numero;
        QString& nome;
        int numeroAntes;
        QString nomeAntes;
        ~Restaura() {
            numero = numeroAntes;
            nome = nomeAntes;
        }
    } restaura{fpNumero, fpNome, fpNumero, fpNome};
    fpNumero = 107;
    fpNome = QStringLiteral("BoComBBM");
    // The class qualifier is essential: an unqualified call would select this same method and
    // recurse without end.
    TFxBancoBradesco::LerRetorno400(retorno);
}

// Code 6 gives toRetornoLiquidado; a code without a row, such as 99, gives
// toRetornoOutrasOcorrencias instead of an error, so an unknown occurrence does not stop the
// caller.
TFxTipoOcorrencia TFxBancoBocomBBM::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    return toRetornoOutrasOcorrencias;
}

// Reverse of the lookup above, with the number written in two digits, so 2 comes back as "02".
// Kinds without a row give an empty string, toRetornoOutrasOcorrencias among them: the original
// number of an unknown occurrence cannot be recovered from its kind.
QString TFxBancoBocomBBM::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return CodigoDoisDigitos(o.codigo);
        }
    }
    return QString();
}

QString TFxBancoBocomBBM::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind is the fallback for unknown codes and has no row in the table, so its text has to
    // be supplied before the search.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            // The table stores plain char literals with accented letters, which need decoding as
            // UTF-8.
            return QString::fromUtf8(o.texto);
        }
    }
    return QString();
}

// Kinds that mostly share Bradesco's reasons are looked up in the own rows first and then in
// Bradesco's table; other kinds use a single table from MotivosDoTipoProprio. Both routes end in
// the same generic text when nothing matches.
QString TFxBancoBocomBBM::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    const int codigo = CodigoNumerico(codMotivo, 999);
    // Built from the code as received, not from the parsed number, so leading zeros survive: an
    // unmatched "077" reads "077 - Outros Motivos".
    const QString outros = codMotivo + QStringLiteral(" - Outros Motivos");
    switch (tipo) {
        // A kind with rows in kMotivosProprios must be listed here, since the other route does not
        // read that table.
        case toRetornoAlteracaoOutrosDadosRejeitada:
        case toRetornoBaixadoInstAgencia:
        case toRetornoComandoRecusado:
        case toRetornoDebitoTarifas:
        case toRetornoEntradaRejeitaCEPIrregular:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio: {
            // Own rows must be tried before Bradesco's table, or their wording would never replace
            // it. For toRetornoDebitoTarifas, code 3 returns the text found here, while code 110
            // matches a row with nullptr and returns the generic text at once, without reaching
            // Bradesco's entry.
            for (const MotivoProprio& proprio : kMotivosProprios) {
                if (proprio.tipo == tipo && proprio.codigo == codigo) {
                    return proprio.texto != nullptr ? QString::fromUtf8(proprio.texto) : outros;
                }
            }
            const QString texto = TextoDoCodigo({MotivosBradesco400(tipo)}, codigo);
            return texto.isEmpty() ? outros : texto;
        }
        default:
            break;
    }
    const QString texto = TextoDoCodigo({MotivosDoTipoProprio(tipo)}, codigo);
    return texto.isEmpty() ? outros : texto;
}

TFxTipoOcorrencia TFxBancoBocomBBM::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    // These four codes are settled before the shared Bradesco table is consulted, so they win over
    // any row it may have for them. A code found in neither place is treated as a registration.
    switch (codOcorrencia) {
        case 20:
            return toRemessaRegistrar;
        case 22:
            return toRemessaTransfCessaoCreditoIDProd10;
        case 68:
            return toRemessaAcertarRateioCredito;
        case 69:
            return toRemessaCancelarRateioCredito;
        default:
            return TipoDoCodigo<TFxTipoOcorrencia>({CodigosRemessaBradesco400()}, codOcorrencia)
                .value_or(toRemessaRegistrar);
    }
}

// Supplies positions 109 and 110 of the detail record. A kind without a row in the Bradesco table
// is sent as "01".
QString TFxBancoBocomBBM::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({CodigosRemessaBradesco400()}, tipo).value_or(1));
}

}  // namespace banking
