// Banco do Nordeste layout: identity, nosso-número digit, barcode, printed fields, the CNAB 400
// remittance and return, the code tables and the refusal of a CNAB 240 remittance.
#include "banking/nordeste/core/fx_banco_nordeste.h"

#include <QDate>
#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_motivos_cnab400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// This table is read in both directions: CodOcorrenciaToTipo goes from code to kind,
// TipoOcorrenciaToCod and TipoOcorrenciaToDescricao from kind to code. No code and no kind is
// repeated, so a listed code survives the round trip; a second row for one kind would make the way
// back ambiguous.
const CodTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {4, toRetornoAlteracaoUsoCedente},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaPorProtesto},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaAutomatica},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoAlteracaoSeuNumero},
    {51, toRetornoRegistroRecusado},
};

// These rows carry the same codes as kRetorno, since a description is found by going from kind to
// code and from code to text. A code added to one table needs its row in the other.
const CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {4, "04-Alteraçao"},
    {6, "06-Liquidação normal"},
    {7, "07-Pagamento por Conta"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Simples"},
    {10, "10-Devolvido/Protestado"},
    {11, "11-Titulo em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa Automática"},
    {18, "18-Acerto de Depositária"},
    {19, "19-Confirmação de Protesto"},
    {20, "20-Confirmação de Sustar Protesto"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Alteração de Seu Número"},
    {51, "51-Entrada Rejeitada"},
};

// The rejection reasons of the return columns 280 (reason 01) to 356 (reason 77); a reason
// whose wording is not carried here reads "NN - Motivo NN".
const CodigoTexto kMotivosColuna[] = {
    {1, "01-Falta valor do IOC."},
    {17, "17-Falta Valor do Título."},
    {22, "22-Data Desconto Posterior ao Vencimento."},
    {42, "42-Título Inexistente."},
    {63, "63-Título já em situação de protesto."},
    {77, "77-Dias vencidos superior ao prazo de devolução."},
};

// The header, the detail and the barcode take the branch from here, so the three agree.
// Punctuation is dropped before the value is fitted to 4 digits.
QString AgenciaNum(const TFxCedente& c) {
    return CampoNumerico(SomenteNumeros(c.Agencia()), 4, "agência");
}

// The account is fitted to the 7 digits that columns 33-39 of the header, 24-30 of the detail and
// the barcode reserve for it: 12345 goes as 0012345.
QString ContaNum(const TFxCedente& c) {
    return CampoNumerico(SomenteNumeros(c.Conta()), 7, "conta");
}

// The digit has one column in both records and one place in the barcode, so a blank becomes "0"
// and a longer text is cut to its first character. Without the default the barcode would come out
// one digit short.
QString DigitoConta(const TFxCedente& c) {
    const QString d = c.ContaDigito.trimmed();
    return d.isEmpty() ? QStringLiteral("0") : d.left(1);
}

}  // namespace

// The widths 7, 4 and 7 are those of nosso número, branch and account, the same that the barcode
// and the CNAB 400 fields below use; they have to change together.
TFxBancoNordeste::TFxBancoNordeste(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    DefinirIdentidade(4, 3, "Banco do Nordeste");
    DefinirTamanhos(7, 4, 7, 2);
}

// The bank type must be registered before a TFxBanco is switched to cobBancoDoNordeste, because
// the switch looks for the layout.
void RegistrarLayoutNordeste() {
    RegistrarLayoutDe<TFxBancoNordeste>(cobBancoDoNordeste);
}

// The bank's branches have no check digit.
void TFxBancoNordeste::EhObrigatorioAgenciaDV() {}

// Blanks are trimmed for the comparison, but an unlisted wallet returns exactly as it came. The
// letter wallet "I" turns into "51" here, which lets it enter the barcode's numeric field.
QString TFxBancoNordeste::CarteiraToTipoOperacao(const QString& carteira) {
    const QString c = carteira.trimmed();
    if (c == QLatin1String("01") || c == QLatin1String("04")) {
        return QStringLiteral("21");
    }
    if (c == QLatin1String("02") || c == QLatin1String("05")) {
        return QStringLiteral("41");
    }
    if (c == QLatin1String("06")) {
        return QStringLiteral("31");
    }
    if (c == QLatin1String("I")) {
        return QStringLiteral("51");
    }
    return carteira;
}

// The reason number is the column less 279, so 280 gives 1 and 356 gives 77.
QString TFxBancoNordeste::MotivoRejeicaoColuna(int coluna) {
    if (coluna < 280 || coluna > 356) {
        return {};
    }
    const QString texto = TextoDoCodigo({kMotivosColuna}, coluna - 279);
    // Both %1 marks are filled by the one argument: column 281 has no wording in the table and
    // yields "02 - Motivo 02".
    return !texto.isEmpty() ? texto
                            : QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(coluna - 279));
}

// The weights run from 2 to 8 starting at the last digit. For 0000123 the sum is 3x2 + 2x3 + 1x4 =
// 16, the remainder by 11 is 5, and 11 - 5 gives the digit 6.
QString TFxBancoNordeste::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return QString::number(platform::fxutil::Modulo11(titulo.NossoNumero(), 8));
}

// The digit is worked out again from the title on each call, so the printed number cannot drift
// from the one in the barcode and the remittance.
QString TFxBancoNordeste::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

// The branch is printed without a digit, as the bank has none. The account digit appears as
// stored, without the "0" that DigitoConta puts in place of a blank.
QString TFxBancoNordeste::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QStringLiteral(" / ") + c.Conta() + QChar('-') + c.ContaDigito;
}

// The slip shows the operation type and not the wallet: a title in wallet 05 prints 41.
QString TFxBancoNordeste::MontarCampoCarteira(const TFxTitulo& titulo) {
    return CarteiraToTipoOperacao(titulo.Carteira());
}

// The free field adds up to 25 digits: branch 4, account 7, its digit 1, nosso número 7, its digit
// 1, operation type 2 and three zeros. A change in one width shifts what follows and breaks the
// total of 44.
QString TFxBancoNordeste::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString campoLivre =
        AgenciaNum(c) + ContaNum(c) + DigitoConta(c) +
        CampoNumerico(titulo.NossoNumero(), 7, "nosso número") + CalcularDigitoVerificador(titulo) +
        CampoNumerico(CarteiraToTipoOperacao(titulo.Carteira()), 2, "tipo de operação") +
        QStringLiteral("000");
    // Bank 004 and currency digit 9 open the code, then come the 4-digit due-date factor, the
    // amount in 10 digits and the free field: 4 + 4 + 10 + 25 = 43 digits, still without the
    // general check digit.
    const QString texto = QStringLiteral("0049") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          campoLivre;
    // The general digit is computed over the 43 digits and then inserted as the fifth, so it takes
    // no part in its own calculation.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// The counters restart here, so the header has to be generated before the details of its file. The
// remittance number passed in is not used. The file date comes from the boleto's clock, which a
// test can fix.
void TFxBancoNordeste::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The common header fields form the base and the bank's own columns are laid over it. The
    // entries from 27 to 46 join without a gap: branch, two zeros, account, digit and six blanks.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(c.Nome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 4, Fixo, AgenciaNum(c), "agência"},
            {31, 2, Fixo, "00", "zeros"},
            {33, 7, Fixo, ContaNum(c), "conta"},
            {40, 1, Fixo, DigitoConta(c), "dígito da conta"},
            {41, 6, Brancos},
            {77, 3, Fixo, "004", "banco"},
            {80, 15, Alfa, QStringLiteral("B. DO NORDESTE"), "nome do banco"},
        }));
}

// Codes are translated and checked first and the record is appended last, so a title refused for
// its species adds no line. The sequence number is the list size plus one: with just the header
// present, the first detail is number 2.
void TFxBancoNordeste::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;

    // This one-character wallet for column 108 comes from the beneficiary's settings, not from the
    // title's own wallet, which feeds the barcode. A simple title issued by the client goes as 4,
    // a linked one issued by the bank as 2; other characteristics keep "I" whoever issues.
    QString carteira = QStringLiteral("I");
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite;
    if (c.CaracTitulo == tcSimples) {
        carteira = bancoEmite ? QStringLiteral("1") : QStringLiteral("4");
    } else if (c.CaracTitulo == tcVinculada) {
        carteira = bancoEmite ? QStringLiteral("2") : QStringLiteral("5");
    }

    // The species list is closed: a species outside it has no substitute code and stops the
    // remittance below.
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},
                     {"CS", "04"}, {"ND", "11"}, {"DS", "12"}};
    QString especie;
    for (const auto& e : kEspecies) {
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie)) {
            especie = QString::fromLatin1(e.codigo);
        }
    }
    // Refusing here names the columns and the species, for example RC, instead of letting a record
    // leave with blank columns 148-149.
    if (especie.isEmpty()) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código no Banco do Nordeste para \"%1\".")
                            .arg(titulo.EspecieDoc));
    }

    // The two instructions share columns 157-160. With both blank the field is 0000; with just the
    // second given as 7 it is 0007. An instruction of three digits is refused under its own name.
    const QString instrucoes =
        titulo.Instrucao1.trimmed().isEmpty() && titulo.Instrucao2.trimmed().isEmpty()
            ? QStringLiteral("0000")
            : layout::Num(titulo.Instrucao1.trimmed(), 2, "instrução 1") +
                  layout::Num(titulo.Instrucao2.trimmed(), 2, "instrução 2");
    // Zero or negative days go as 99, while 5 goes as 05. A value such as 120 does not fit the two
    // columns and is refused.
    const QString diasProtesto = titulo.DiasDeProtesto < 1
                                     ? QStringLiteral("99")
                                     : layout::Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    // Columns 32-33 have no decimals, so the fraction is dropped: 2.5 % goes as 02. A fixed fine
    // is first turned into a rate, so 10.00 on a document of 200.00 goes as 05.
    const double multa = std::floor(PercentualMultaSobreDocumento(titulo));
    // A discount date before 2000 counts as not given and reaches the common fields as zero.
    static const TDateTime k2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));

    using enum TipoCampoCnab;
    const std::vector<CampoCnab> base = CamposDetalheComum400(
        nullptr, titulo, titulo.DataDesconto >= k2000 ? titulo.DataDesconto : TDateTime(0),
        CodigoTipoPagador(titulo), static_cast<int>(remessa.size()) + 1);
    // The bank's columns are laid over the common detail. Mensagem.value(0) yields an empty text
    // when the list is empty, so a title without messages leaves 352-391 blank; further messages
    // are not sent in this record.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {2, 16, Brancos},
            {18, 4, Fixo, AgenciaNum(c), "agência"},
            {22, 2, Fixo, "00", "zeros"},
            {24, 7, Fixo, ContaNum(c), "conta"},
            {31, 1, Fixo, DigitoConta(c), "dígito da conta"},
            {32, 2, Num, static_cast<std::int64_t>(multa), "percentual de multa"},
            {34, 4, Brancos},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 7, Num, titulo.NossoNumero(), "nosso número"},
            {70, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {71, 10, Zeros},
            {81, 6, Zeros},
            {87, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
            {100, 8, Brancos},
            {108, 1, Fixo, carteira, "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 7, Zeros},
            {147, 1, Brancos},
            {148, 2, Fixo, especie, "espécie"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "S" : "N", "aceite"},
            {157, 4, Fixo, instrucoes, "instruções"},
            {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
             "juros de mora"},
            {315, 12, Alfa, sacado.Complemento, "complemento do sacado"},
            {352, 40, Alfa, titulo.Mensagem.value(0), "mensagem"},
            {392, 2, Fixo, diasProtesto, "dias de protesto"},
            {394, 1, Fixo, "0", "zero"},
        }));
}

// The trailer has no column of its own for this bank; it goes last, after the details already in
// the list.
void TFxBancoNordeste::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// This method does not return, which is why the three CNAB 240 generators can end on the call
// without a return value. The bank's name goes into the error.
void TFxBancoNordeste::Recusar240() const {
    RecusarRemessa240(fpNome);
}

QString TFxBancoNordeste::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoNordeste::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoNordeste::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

// The table pairs places in the file with the values of the current beneficiary. A detail whose
// columns 2-3 read 11 carries a CPF, found in the last 11 of the 14 document columns, hence 7-17
// instead of 4-17. The size test keeps a file without details from being indexed past its end.
TabelaBeneficiarioRetorno TFxBancoNordeste::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    const bool cpf = retorno.size() > 1 && retorno[1].mid(1, 2) == QLatin1String("11");
    TabelaBeneficiarioRetorno t;
    t.campos = {{I::Documento, 1, cpf ? 7 : 4, cpf ? 11 : 14, layout::Documento(c.CNPJCPF())},
                {I::Agencia, 0, 27, 4, SomenteNumeros(c.Agencia())},
                {I::Conta, 0, 33, 7, SomenteNumeros(c.Conta())}};
    t.Ausente(I::Convenio, QStringLiteral("o Banco do Nordeste não tem convênio: agência e conta"));
    return t;
}

// The bank number in columns 77-79 is checked before the boleto is touched. The header then gives
// the dates, the file number and the account, the first detail gives the document, and the details
// fill the titles.
void TFxBancoNordeste::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, 4);
    const QString conta = header.Aparado(33, 7);
    const QString digitoConta = header.Copiar(40, 1);
    const int tipoInscricao = static_cast<int>(primeiro.Inteiro(2, 2, 0));
    const QString documento = tipoInscricao == 11 ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    // Without LeCedenteRetorno agency, account and document are compared through the layout's
    // table.

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // A day of 00 marks a date that was not filled in; the boleto then keeps the value it had.
    if (header.Copiar(95, 2) != QLatin1String("00")) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (header.Copiar(120, 2) != QLatin1String("00")) {
        boleto.DataCreditoLanc = header.Data(120, 2);
    }
    // The name, document and account replace the beneficiary's data on request alone. Both the
    // short kinds 1 and 2 and the long ones 11 and 14 are understood; another kind leaves the
    // current one in place.
    if (boleto.LeCedenteRetorno) {
        // The kind first: the document is validated as a CPF or a CNPJ by it.
        if (tipoInscricao == 1 || tipoInscricao == 11) {
            c.SetTipoInscricao(pFisica);
        } else if (tipoInscricao == 2 || tipoInscricao == 14) {
            c.SetTipoInscricao(pJuridica);
        }
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        GuardarContaCedente(c, agencia, conta, digitoConta);
    }

    LerDetalhes400(*this, retorno, [&](LinhaRetorno& linha, TFxTitulo& titulo) {
        TFxTitulo* t = &titulo;
        // The occurrence has to be read first, because the test for a settlement just below
        // depends on the kind it stores.
        LerOcorrenciaDetalhe400(*this, linha, *t, false);
        const bool liquidado = t->OcorrenciaOriginal.Tipo == toRetornoLiquidado;
        // Each flagged column adds its reason and the reason's text at the same index; a
        // settlement holds its credit date in 296-301.
        for (int pos = 280; pos <= 356; ++pos) {
            // A credit date of 140425 begins with a 1 in column 296, which would otherwise be
            // taken as reason 17 (296 - 279).
            if (liquidado && pos >= 296 && pos <= 301) {
                continue;
            }
            if (linha.Copiar(pos, 1) == QLatin1String("1")) {
                t->MotivoRejeicaoComando.append(CodigoDoisDigitos(pos - 279));
                t->DescricaoMotivoRejeicaoComando.append(MotivoRejeicaoColuna(pos));
            }
        }
        if (linha.Copiar(111, 2) != QLatin1String("00")) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        if (linha.Copiar(147, 2) != QLatin1String("00")) {
            // A date that reads as zero must not wipe out the due date the title already has.
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        // The amount paid is a copy of the amount received, so it has to follow the line that
        // reads columns 254-266.
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        // Seven digits are taken, without a check digit, matching what the remittance writes in
        // 63-69.
        t->SetNossoNumero(linha.Copiar(63, 7));
        t->SetCarteira(linha.Copiar(108, 1));
        // Zeros mean no credit date yet. On a strict line the columns are read even so, which gets
        // damaged digits such as 1404X5 reported instead of passing for an absent date.
        if (liquidado && (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita())) {
            t->DataCredito = linha.Data(296, 2);
        }
    });
}

// A code outside the table, such as 3, becomes the general kind instead of an error, so an
// unlisted occurrence does not stop the reading.
TFxTipoOcorrencia TFxBancoNordeste::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// A kind outside the table answers 02, the same as a confirmed entry, so this result alone does
// not prove that the kind is listed.
QString TFxBancoNordeste::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo).value_or(2));
}

// Unlike TipoOcorrenciaToCod, this does not fall back on 02: an unlisted kind such as a returned
// cheque gets an empty text. The general kind for unknown codes does have one.
QString TFxBancoNordeste::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoTipoRetorno(kRetorno, kDescricoes, tipo);
}

// These reasons are two-digit codes looked up by kind in a shared table. They are separate from
// the column flags of a return, whose texts come from MotivoRejeicaoColuna.
QString TFxBancoNordeste::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return MotivoCnab400Padrao(tipo, codMotivo);
}

// Remittance commands follow a table shared with other layouts, so a change there alters this
// bank's answers as well.
TFxTipoOcorrencia TFxBancoNordeste::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoRemessaBradesco400(codOcorrencia);
}

// The answer fills columns 109-110 of the detail; a protest request, for instance, goes as 09.
QString TFxBancoNordeste::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoRemessaBradesco400(tipo);
}

}  // namespace banking
