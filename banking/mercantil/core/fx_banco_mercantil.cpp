// Banco Mercantil layout: identity, the nosso-número block and its digit, barcode, printed
// fields, the CNAB 400 remittance, the code tables and the refusal of a CNAB 240 remittance.
#include "banking/mercantil/core/fx_banco_mercantil.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Read in both directions: from the bank's code to the kind in CodOcorrenciaToTipo, and from the
// kind back to the code in TipoOcorrenciaToCod and TipoOcorrenciaToDescricao. Each code and each
// kind appears once, which keeps the round trip exact: 6 gives toRetornoLiquidado, and that kind
// gives 6 again. A second row for the same kind would make the way back ambiguous.
const CodTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoBaixaTransferenciaParaDesconto},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoViaArquivo},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoChequePendenteCompensacao},
    {19, toRetornoProtestado},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoDebitoEmConta},
    {24, toRetornoLiquidadoPorConta},
    {31, toRetornoBaixadoFrancoPagamento},
    {55, toRetornoAlteracaoInstrucao},
    {56, toRetornoSustacaoSolicitada},
    {65, toRetornoSegundaViaInstrumentoProtesto},
    {83, toRetornoTarifaInstrucao},
    {85, toRetornoBaixaPorProtesto},
};

// Texts are keyed by the bank's code, not by the kind, and cover the same codes as kRetorno. A row
// added there needs its partner here, because TipoOcorrenciaToDescricao takes the code from the
// first table and looks it up in this one.
const CodigoTexto kDescricoes[] = {
    {2, "Entrada confirmada"},
    {3, "Entrada rejeitada"},
    {4, "Transferência de contrato"},
    {6, "Liquidado"},
    {9, "Baixa Automática"},
    {10, "Baixa pedido do cedente"},
    {12, "Abatimento/Desconto concedido"},
    {13, "Abatimento/Desconto cancelado"},
    {14, "Alteração de vencimento"},
    {15, "Liquidado em cartório"},
    {16, "Liquidado com cheque a compensar"},
    {19, "Alteração de instrução protesto"},
    {22, "Alteração de seu número"},
    {23, "Liquidado por débito em conta"},
    {24, "Liquidado pelo Banco Correspondente"},
    {31, "Baixa franco de pagamento"},
    {55, "Instrução codificada"},
    {56, "Sustar protesto e manter em carteira"},
    {65, "Emissão de Segunda via de aviso"},
    {83, "Cobrança automática de tarifas"},
    {85, "Baixa de título protestado"},
};

// Remittance codes read back: the written ones and the bank's other commands.
const CodTipo kRemessaLida[] = {
    {7, toRemessaAlterarUsoEmpresa},
    {10, toRemessaNaoProtestar},
    {34, toRemessaBaixaporPagtoDiretoCedente},
    {90, toRemessaOutrasAlteracoes},
};

}  // namespace

// The two sizes must agree with the literals used further down: 6 is the width given to the title
// number in the nosso-número block, and 2 is the wallet length that Carteira insists on. The bank
// number is also written out as 389 in the barcode and the records, so changing fpNumero alone
// would not change those.
TFxBancoMercantil::TFxBancoMercantil(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 389;
    fpDigito = 1;
    fpNome = QStringLiteral("Banco Mercantil");
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoCarteira = 2;
}

// The lambda captures nothing and hands over a unique_ptr, so whoever runs the factory owns the
// new bank object; dono is only passed on to the constructor.
void RegistrarLayoutMercantil() {
    RegistrarLayout(cobBancoMercantil,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoMercantil>(dono); });
}

// The bank's branches have no check digit of their own in the records.
void TFxBancoMercantil::EhObrigatorioAgenciaDV() {}

// Only the length is tested, after trimming: " 05 " gives "05", while an empty value, "5" or "123"
// all fall back to "22". The result therefore has 2 characters in every case, which the fixed
// positions of the block rely on.
QString TFxBancoMercantil::Modalidade() const {
    const QString m = Cedente().Modalidade.trimmed();
    return m.size() == 2 ? m : QStringLiteral("22");
}

QString TFxBancoMercantil::Carteira(const TFxTitulo& titulo) const {
    // The block and the records are fixed for a wallet of 2 characters.
    if (titulo.Carteira().size() != 2) {
        // A wrong length is refused rather than padded or cut, since one character more or less
        // would shift the title number and the digit within the block. A wallet of "6" raises the
        // error; "06" passes.
        throw EFxBoleto(QStringLiteral("O campo carteira do nosso número (2 posições) não aceita "
                                       "\"%1\".")
                            .arg(titulo.Carteira()));
    }
    return titulo.Carteira();
}

// Joins the agency's digits, the modality, the wallet and the title number in the same order as
// the block, and takes the modulo 11 over that string. The wallet check in Carteira runs here too,
// so a bad wallet stops the digit as well as the block.
QString TFxBancoMercantil::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString base = SomenteNumeros(Cedente().Agencia()) + Modalidade() + Carteira(titulo) +
                         CampoNumerico(titulo.NossoNumero(), 6, "nosso número");
    return QString::number(platform::fxutil::Modulo11(base, 9));
}

// The block is 15 characters long: 4 of agency, 2 of modality, 2 of wallet, 6 of number and 1
// check digit. Agency 1234, modality 22, wallet 06 and number 000123 give 12342206000123 followed
// by the digit. The barcode, the printed field and position 63 of the detail record all use this
// one result, so a change of width or order here reaches all three.
QString TFxBancoMercantil::ComporNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(SomenteNumeros(Cedente().Agencia()), 4, "agência") + Modalidade() +
           Carteira(titulo) + CampoNumerico(titulo.NossoNumero(), 6, "nosso número") +
           CalcularDigitoVerificador(titulo);
}

// Skips the 4 agency characters and keeps the other 11: 12342206000123 plus its digit is printed
// as 2206000123 plus that digit. The offset holds only while the agency fills exactly 4 places in
// ComporNossoNumero.
QString TFxBancoMercantil::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return ComporNossoNumero(titulo).mid(4, 11);
}

// Agency, its digit and the assignor's code are printed as they are stored, for example
// 1234-5/123456789, without the digit filtering or fixed widths used in the block and the records.
QString TFxBancoMercantil::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

QString TFxBancoMercantil::MontarCodigoBarras(const TFxTitulo& titulo) {
    // The free field takes 25 places: the 15 of the block, 9 of the assignor's code and a final
    // flag, which is 0 when the title has a discount above zero and 2 otherwise.
    const QString campoLivre =
        ComporNossoNumero(titulo) +
        CampoNumerico(Cedente().CodigoCedente.trimmed(), 9, "código do cedente") +
        (titulo.ValorDesconto > Currency() ? QChar('0') : QChar('2'));
    // Built without the overall check digit, because that digit is calculated from these very
    // characters: 4 for the prefix, 4 for the due-date factor, 10 for the amount and 25 for the
    // free field, 43 in all.
    const QString texto = QStringLiteral("3899") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          campoLivre;
    // Puts the digit in as the fifth character, between the prefix and the due-date factor, which
    // brings the code to 44 characters.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// Resets the counters before anything is written, so a new remittance does not carry on from an
// earlier one. The record's own sequence is fixed at 000001, so it has to be the first entry of
// the list.
void TFxBancoMercantil::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each row gives the start, width, kind, value and, where there is one, the name of a field.
    // The rows join without gaps: 1 + 11 = 12, 12 + 15 = 27, and so on to 395 + 6 = 401, one past
    // the record's 400 positions. Widening a field means moving every row after it.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                           {31, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                           {46, 1, Brancos},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Fixo, "389", "banco"},
                           {80, 15, Fixo, "BANCO MERCANTIL", "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 281, Brancos},
                           {382, 8, Fixo, "01600   ", "densidade"},
                           {390, 5, Num, numeroRemessa, "número da remessa"},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Adds one 400-position record for the title. The nosso-número block is composed while the record
// is being built, so a wallet refused by Carteira throws before the append and leaves the list
// without a partial line.
void TFxBancoMercantil::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // This one test governs three fields together, the fine's code, percentage and date, so they
    // cannot disagree: without a fine they receive 000, 0 and a zero date.
    const bool multa = titulo.PercentualMulta > 0;
    // Code 092 is a fine in percent: a fixed amount goes as its share of the document.
    const double percentualMulta = multa ? PercentualMultaSobreDocumento(titulo) : 0;
    // Without a date of its own the fine starts one day after the due date: due on the 10th, fined
    // from the 11th.
    const TDateTime dataMulta = titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1;

    using enum TipoCampoCnab;
    // The sequence number is the list's size before this append plus one: with just the header
    // present, the first title gets 2 and the next one 3. This requires the list to hold one entry
    // per record and nothing else. The document value goes out twice, in 10 positions at 98 and in
    // 13 at 127, so both rows must keep the same source.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 3, Fixo, multa ? "092" : "000", "código da multa"},
                {5, 13, Fixo, layout::Escalado(percentualMulta, 13, "percentual de multa"),
                 "percentual de multa"},
                {18, 6, Data6, multa ? dataMulta : TDateTime(0), "data da multa"},
                {24, 5, Brancos},
                {29, 9, Num, c.CodigoCedente.trimmed(), "código do cedente"},
                {38, 25, Num, titulo.SeuNumero.trimmed(), "seu número"},
                {63, 15, Fixo, ComporNossoNumero(titulo), "nosso número"},
                {78, 5, Brancos},
                {83, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {98, 10, Valor, titulo.ValorDocumento(), "valor do título"},
                {108, 1, Fixo, "1", "código da operação"},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "389", "banco"},
                {143, 5, Zeros},
                {148, 2, Fixo, "01", "espécie"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "S" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Num, titulo.Instrucao1.trimmed(), "instrução 1"},
                {159, 2, Num, titulo.Instrucao2.trimmed(), "instrução 2"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Zeros},
                {206, 13, Zeros},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, sacado.Logradouro + sacado.Numero, "endereço do sacado"},
                {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 30, Alfa, sacado.Avalista(), "sacador/avalista"},
                {382, 12, Brancos},
                {394, 1, Fixo, "1", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

// Adds nothing particular to this bank and leaves the closing record to the shared helper. It
// belongs after the last title, since records are placed in the order in which they are appended.
void TFxBancoMercantil::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Must not return: the three CNAB 240 functions below have a QString result but no return
// statement, so they depend on the refusal leaving by an exception.
void TFxBancoMercantil::Recusar240() const {
    RecusarRemessa240(fpNome);
}

// The remittance number is left unnamed because the refusal does not depend on it; the title and
// the list in the next two functions are ignored in the same way.
QString TFxBancoMercantil::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoMercantil::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoMercantil::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

// A code missing from kRetorno is not an error: 6 gives toRetornoLiquidado, while 5, which has no
// row, gives toRetornoOutrasOcorrencias. Callers therefore get a usable kind for any number in a
// return file.
TFxTipoOcorrencia TFxBancoMercantil::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The reverse lookup yields an empty string for a kind without a row. That includes
// toRetornoOutrasOcorrencias, so the original code of an unlisted occurrence cannot be recovered
// from its kind.
QString TFxBancoMercantil::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoMercantil::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // Handled before the lookup because this kind has no row in kRetorno and would otherwise come
    // out empty.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    // Joins code and text with a hyphen, so toRetornoLiquidado reads 06-Liquidado.
    return codigo ? CodigoDoisDigitos(*codigo) + QChar('-') + TextoDoCodigo({kDescricoes}, *codigo)
                  : QString();
}

QString TFxBancoMercantil::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia,
                                                        const QString& codMotivo) {
    // The bank's reasons carry no wording in this layout.
    const QString codigo = codMotivo.trimmed();
    // Both %1 markers are filled by the single arg call, so a reason of 12 becomes "12 - Motivo
    // 12". A blank reason gives an empty string instead of a label with no code. The occurrence
    // kind plays no part in the result.
    return codigo.isEmpty() ? QString() : QStringLiteral("%1 - Motivo %1").arg(codigo);
}

// Looks through two tables, the movements shared with the Bradesco CNAB 400 layout and this bank's
// kRemessaLida. A code found in neither is read as toRemessaRegistrar.
TFxTipoOcorrencia TFxBancoMercantil::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco400(), kRemessaLida},
                                           codOcorrencia)
        .value_or(toRemessaRegistrar);
}

// Searches the shared movements only, not kRemessaLida, so a kind listed solely there is readable
// but not writable. Whatever has no code here goes out as 1, which fills the 2 positions at 109 of
// the detail record as 01.
QString TFxBancoMercantil::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({MovimentosRemessaBradesco400()}, tipo).value_or(1));
}

}  // namespace banking
