// CNAB 400 remittance and return of the Caixa layout: header, the detail of a title with its
// message record "2" and e-mail record, trailer, and the reading of the return details.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/caixa/core/fx_caixa_detalhe400.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// 1 January 2000 as a day count: a discount date up to it is written "777777".
constexpr TDateTime k2000 = 36526;

// A person type other than pFisica is written "02". The detail and the message record both carry
// this value at positions 2 and 3, so one call serves the two records.
QString TipoInscricao400(const TFxCedente& c) {
    return c.TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02");
}

// Issue and delivery of the slip (detail 28-29), by who issues the title, as the modality of
// the nosso número: the beneficiary "20", the bank "11". A title the bank issues under another
// kind of bank issue of the beneficiary's setting has no code in this layout and is refused
// rather than sent with the field left out.
QString EmissaoEntrega400(const TFxTitulo& titulo, TFxResponEmissao emissao) {
    // The title's own setting is tested first, so the beneficiary's `emissao` counts only for a
    // title not marked tceCedente. A title marked so gets "20" whatever that setting holds, and
    // cannot reach the exception below.
    if (titulo.CarteiraEnvio == tceCedente) {
        return QStringLiteral("20");
    }
    switch (emissao) {
        case tbCliEmite:
        case tbBancoEmite:
            return QStringLiteral("11");
        default:
            // Throwing here stops the title before any of its records is appended, since the
            // caller asks for this code ahead of building the detail.
            throw EFxBoleto(QStringLiteral(
                "O campo identificação da emissão e entrega do boleto (posições 28 a 29) só tem "
                "código para o cedente ou o banco emitir o boleto."));
    }
}

// Turns the abbreviation of the document kind into the layout's two digits. The match is exact,
// with no trimming and no change of case: "DM" gives "01", while "dm" or "DM " ends as "00", like
// a kind that has no row.
QString Especie400(const QString& especie) {
    struct Linha {
        const char* sigla;
        const char* codigo;
    };
    static const Linha kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"DS", "03"},
                                      {"NS", "05"}, {"LC", "06"}, {"OU", "09"}};
    for (const Linha& l : kEspecies) {
        if (especie == QLatin1String(l.sigla)) {
            return QString::fromLatin1(l.codigo);
        }
    }
    return QStringLiteral("00");
}

// Code of position 84. The amount decides first: zero or a negative value gives "0" whatever
// TipoDesconto holds. The detail applies the same test to the discount date, so code "0" goes with
// date "000000"; the two tests have to change together.
QString CodigoDesconto400(const TFxTitulo& titulo) {
    if (titulo.ValorDesconto <= Currency()) {
        return QStringLiteral("0");
    }
    switch (titulo.TipoDesconto) {
        case tdPercentualAteDataInformada:
            return QStringLiteral("2");
        case tdValorAntecipacaoDiaCorrido:
            return QStringLiteral("3");
        case tdValorAntecipacaoDiaUtil:
            return QStringLiteral("4");
        case tdPercentualSobreValorNominalDiaCorrido:
            return QStringLiteral("5");
        case tdPercentualSobreValorNominalDiaUtil:
            return QStringLiteral("6");
        // With a discount above zero, a kind that has no case of its own goes as "1", so the
        // amount is not announced under the no-discount code "0".
        default:
            return QStringLiteral("1");
    }
}

// Interest code (position 77): with interest, by the kind of interest (a blank would stand in a
// numeric field); without, "5" (exempt).
QString CodigoJuros400(const TFxTitulo& titulo) {
    // The negated comparison sends zero, negative amounts and a value that is not a number to the
    // exempt code alike.
    if (!(titulo.ValorMoraJuros > 0)) {
        return QStringLiteral("5");
    }
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia:
            return QStringLiteral("1");
        case cjTaxaMensal:
            return QStringLiteral("3");
        default:
            return QStringLiteral("5");
    }
}

}  // namespace

// Appends the first record of the file. The common header base supplies what is not listed here,
// such as the beneficiary's name at 47 to 76 and the end of the line from 395; the list adds
// Caixa's own positions. The details number themselves by the size of `remessa`, so this has to
// run before them.
void TFxCaixaEconomica::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Only the last four digits of the branch fit its field: "01234" goes as "1234". The layout
    // version is "007" for a seven-digit beneficiary code and three blanks otherwise, so the field
    // keeps its width in both cases.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(c.Nome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 4, Num, SomenteNumeros(c.Agencia()).right(4), "agência"},
            {31, 7, Alfa, CodigoCedenteFormatado(), "código do cedente"},
            {38, 9, Brancos},
            {77, 3, Fixo, "104", "número do banco"},
            {80, 15, Alfa, QStringLiteral("C ECON FEDERAL"), "nome do banco"},
            {95, 6, Fixo, FxBoleto().Agora().toString(QStringLiteral("ddMMyy")),
             "data de gravação"},
            {101, 3, Fixo, CodigoSeteDigitos() ? "007" : "   ", "versão do leiaute"},
            {104, 286, Brancos},
            {390, 5, Num, numeroRemessa, "número da remessa"},
        }));
}

// Appends one to three records for a title: the detail, then a message record if it has messages,
// then an e-mail record if the payer has an address. The values shared by these records are worked
// out once at the top, so the records of a title agree on modality, nosso número, movement and
// beneficiary code.
void TFxCaixaEconomica::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;

    // 1-2. Modality and nosso número (zeros when the bank issues a registered slip).
    const QString modalidade = ModalidadeCarteira(titulo);
    // The modality has a field of its own at 57, so the two leading characters are cut from the
    // full number and the next 15 are kept: "24" followed by "000000000001234" leaves
    // "000000000001234". Modality 11 sends 15 zeros instead.
    const QString nossoNumero = NumeroModalidade(titulo.Carteira(), titulo) == 11
                                    ? QStringLiteral("000000000000000")
                                    : NossoNumeroComModalidade(titulo).mid(2, 15);
    // 3. Dates and codes, derived without changing the title.
    const bool comJuros = titulo.ValorMoraJuros > 0;
    // The date is sent only together with interest. A DataMoraJuros below 0.00125 of a day counts
    // as unset and goes as 0.
    const TDateTime dataJuros =
        comJuros && titulo.DataMoraJuros >= 0.00125 ? titulo.DataMoraJuros : TDateTime(0);
    // A percentage of zero or less switches off both the date and the amount of the fine.
    // Otherwise PercentualMulta has two readings: 2 on a document of 500.00 gives 10.00, but with
    // MultaValorFixo it is already the amount, 2.00.
    const bool comMulta = titulo.PercentualMulta > 0;
    // A fine without its date starts the day after the due date, as in CNAB 240.
    const TDateTime dataMulta = !comMulta              ? TDateTime(0)
                                : titulo.DataMulta > 0 ? titulo.DataMulta
                                                       : titulo.Vencimento() + 1;
    // The fine goes as an amount: the percentage of the document, or the fixed amount itself.
    const double multa = !comMulta ? 0.0
                         : titulo.MultaValorFixo
                             ? titulo.PercentualMulta
                             : titulo.ValorDocumento().ToDouble() * titulo.PercentualMulta / 100.0;
    // The movement code follows the layout set in the component, because the lookup chooses its
    // table by LayoutRemessa; this detail needs c400 there.
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString emissao = EmissaoEntrega400(titulo, c.ResponEmissao);
    // 4. Instructions: written, the title keeps its own.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    // Protest wins over write-off. With a protest date after the due date the instruction is "01";
    // in every other case it is "02", and a DataBaixa then only supplies the number of days.
    const QString instrucao1 = protesto ? QStringLiteral("01") : QStringLiteral("02");
    // 99 stays when neither date lies after the due date. With the due date on 10 March, no
    // protest and DataBaixa on 25 March, the detail carries "02" and 15 days.
    int dias = 99;
    if (protesto) {
        dias = DiasEntre(titulo.Vencimento(), titulo.DataProtesto());
    } else if (titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento()) {
        dias = DiasEntre(titulo.Vencimento(), titulo.DataBaixa);
    }
    // 5. Discount, inscription types, beneficiary code.
    const bool comDesconto = titulo.ValorDesconto > Currency();
    // With a discount, 5 March 2024 is written "050324" and an unset date, 0, becomes "777777".
    // Without a discount the field is zeros even if the title holds a date.
    const QString dataDesconto = !comDesconto ? QStringLiteral("000000")
                                 : titulo.DataDesconto > k2000
                                     ? DataTexto(titulo.DataDesconto, QStringLiteral("ddmmyy"))
                                     : QStringLiteral("777777");
    const QString codigo = CodigoCedenteFormatado();
    const QString agencia4 = SomenteNumeros(c.Agencia()).right(4);
    // Both forms fill the ten positions from 18. A seven-digit code "1234567" gives "0001234567"
    // and leaves the branch out; a six-digit code "123456" with branch "123" gives "0123123456".
    const QString identificacao = codigo.size() > 6
                                      ? QStringLiteral("000") + codigo.leftJustified(7, QChar('0'))
                                      : agencia4.rightJustified(4, QChar('0')) + codigo;
    const QString tipoCedente = TipoInscricao400(c);
    const QString documentoCedente = Documento(c.CNPJCPF());

    using enum TipoCampoCnab;
    // 6. The detail, then the message record.
    const auto base = CamposDetalheCaixa400(titulo, Especie400(titulo.EspecieDoc), dataDesconto,
                                            multa, static_cast<int>(remessa.size()) + 1);
    // The list holds Caixa's positions, while the base carries the document kind, the discount
    // date, the fine amount and the record number computed above. The record number is the list
    // size plus one, taken before the append: with only the header in the list, the first detail
    // is number 2.
    remessa.append(
        MontarSobreBase(Registro(400, QStringLiteral("detalhe CNAB 400")), base,
                        {
                            {1, 1, Fixo, "1", "tipo de registro"},
                            {2, 2, Fixo, tipoCedente, "tipo de inscrição do cedente"},
                            {4, 14, Inscricao, documentoCedente, "CNPJ/CPF do cedente"},
                            {18, 10, Num, identificacao, "identificação do cedente"},
                            {28, 2, Fixo, emissao, "emissão e entrega do boleto"},
                            {30, 2, Fixo, "00", "taxa de permanência"},
                            {32, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                            {57, 2, Num, modalidade, "modalidade"},
                            {59, 15, Num, nossoNumero, "nosso número"},
                            {74, 3, Brancos},
                            {77, 1, Fixo, CodigoJuros400(titulo), "código de juros"},
                            {78, 6, Data6, dataJuros, "data de juros"},
                            {84, 1, Fixo, CodigoDesconto400(titulo), "código do desconto"},
                            {85, 22, Brancos},
                            {107, 2, Fixo, "01", "carteira"},
                            {109, 2, Fixo, movimento, "código da ocorrência"},
                            {157, 2, Fixo, instrucao1, "primeira instrução"},
                            {159, 2, Fixo, "00", "segunda instrução"},
                            {352, 6, Data6, dataMulta, "data da multa"},
                            {390, 2, Num, titulo.Instrucao3.trimmed(), "terceira instrução"},
                            {392, 2, Num, dias, "dias de protesto ou devolução"},
                        }));

    // The record has room for six lines of 40 positions. A shorter list is filled with empty texts
    // by value(), and a seventh line is not sent. The record number is evaluated before the
    // append, so it follows the detail's number.
    if (!titulo.Mensagem.isEmpty()) {
        remessa.append(
            Registro(400, QStringLiteral("registro de mensagens (tipo 2)"))
                .Montar({
                    {1, 1, Fixo, "2", "tipo de registro"},
                    {2, 2, Fixo, tipoCedente, "tipo de inscrição do cedente"},
                    {4, 14, Inscricao, documentoCedente, "CNPJ/CPF do cedente"},
                    {18, 4, Num, agencia4, "agência"},
                    {22, 7, Alfa, codigo, "código do cedente"},
                    {29, 28, Brancos},
                    {57, 2, Num, modalidade, "modalidade"},
                    {59, 15, Num, nossoNumero, "nosso número"},
                    {74, 33, Brancos},
                    {107, 2, Fixo, "01", "carteira"},
                    {109, 2, Fixo, movimento, "código da ocorrência"},
                    {111, 29, Brancos},
                    {140, 3, Fixo, "104", "banco cobrador"},
                    {143, 40, Alfa, titulo.Mensagem.value(0), "mensagem 1"},
                    {183, 40, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
                    {223, 40, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
                    {263, 40, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
                    {303, 40, Alfa, titulo.Mensagem.value(4), "mensagem 5"},
                    {343, 40, Alfa, titulo.Mensagem.value(5), "mensagem 6"},
                    {383, 12, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }

    // 7. The e-mail record: the payer's document as its digits, the address as typed.
    if (!sacado.Email.isEmpty()) {
        // The beneficiary code is filled with zeros on the right up to seven characters, so
        // "123456" is written "1234560" here, while the message record passes it unfilled. The
        // record number is again the list size plus one, which holds whether or not a message
        // record came before.
        remessa.append(
            Registro(400, QStringLiteral("registro de e-mail"))
                .Montar({
                    {1, 3, Fixo, "302", "tipo de registro"},
                    {4, 14, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},
                    {18, 4, Num, agencia4, "agência"},
                    {22, 7, Fixo, codigo.leftJustified(7, QChar('0')), "código do cedente"},
                    {29, 25, Brancos},
                    {54, 50, Livre, sacado.Email, "e-mail do sacado"},
                    {104, 291, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

// The trailer has no position of Caixa's own, so the common CNAB 400 one is appended as it is.
void TFxCaixaEconomica::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Reads the header into the component and then makes one title for each detail of type "1" or "7".
// Occurrence codes are resolved through the component's LayoutRemessa, so a layout of c240 at this
// point would read them by the wrong table.
void TFxCaixaEconomica::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    // The full 15 digits are read; the size is the layout's again when reading ends.
    TamanhoNossoNumero restaura(*this, 15);
    fpTamanhoMaximoNossoNum = 15;
    // Position 77 and number 104 are the place and value of the bank number that the remittance
    // header writes as well.
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, 104);
    const QString agencia = header.Copiar(27, 4);
    const QString codigo = header.Aparado(31, 7);
    const QString nome = header.Aparado(47, 30);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(390, 5, 0));
    // A zero date in the file leaves DataArquivo as it was before the reading.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    // The branch, the beneficiary code and the CNPJ/CPF are compared by BeneficiarioRetorno.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.CodigoCedente = codigo;
    }

    // The old titles are dropped only after the header has been read, so an exception raised while
    // reading it leaves the list as it was.
    boleto.ListadeBoletos.Clear();
    // The first line is the header and the last is taken as the trailer whatever its type, so a
    // file cut short loses its last detail. The size is signed, so a list with fewer than three
    // lines simply skips the loop.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        if (tipo != QLatin1String("1") && tipo != QLatin1String("7")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        // Positions 32 to 56 are where the remittance detail wrote the same field, so the
        // company's reference comes back in its own place.
        t->SeuNumero = linha.Copiar(32, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        // The occurrence has to be known before the dates and amounts are read: the next statement
        // sets how strictly the line is read by whether this is a settlement. It also decides
        // below if a rejection reason is looked for.
        t->OcorrenciaOriginal.Tipo =
            CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        const int modalidade = static_cast<int>(linha.Inteiro(57, 2, 0));
        // Modality 0 means the field came empty or zero, and the title gets an empty carteira
        // instead of a lookup.
        t->SetCarteira(modalidade == 0 ? QString() : CarteiraDaModalidade(modalidade));
        t->SetNossoNumero(linha.Copiar(59, 15));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        // The credit date is taken only when its six digits are not all zero; otherwise the title
        // keeps the value it was created with.
        if (linha.Inteiro(294, 6, 0) > 0) {
            t->DataCredito = linha.Data(294, 2);
        }
        // Positions 80 and 81 are read as a reason only for a refused registration, which is
        // occurrence 99 in this layout. Reason 0 adds nothing to either list.
        if (t->OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
            const int motivo = static_cast<int>(linha.Inteiro(80, 2, 0));
            if (motivo != 0) {
                // The two lists run in parallel, so both are appended even when the description is
                // empty. Reason 12 adds "12" and its text; reason 3, which has no row, adds "3"
                // and "03 - Motivo 03".
                t->MotivoRejeicaoComando.append(QString::number(motivo));
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
            }
        }
    }
}

}  // namespace banking
