// Fibra layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance and return, occurrence tables.
#include "banking/fibra/core/fx_banco_fibra.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_ocorrencias_cobranca710.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_sacador_notas400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Looked up by TipoOcorrenciaToDescricao. Each text already starts with its two-digit code, so it
// is returned as it stands; a code with no entry here still gets a generated text there.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {5, "05-Campo Livre Alterado"},
    {6, "06-Liquidação Normal"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Automática"},
    {10, "10-Baixa por ter sido liquidado"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa Rejeitada"},
    {16, "16-Instrução Rejeitada"},
    {19, "19-Confirma instrução de protesto"},
    {20, "20-Confirma instruão de sustação de protesto"},
    {22, "22-Confirma recebimento de ordem de não protestar"},
    {23, "23-Protesto enviado a cartório"},
    {24, "24-Confirma recebimento de ordem de não protestar"},
    {28, "28-Débito de Tarifas/Custas – Correspondentes"},
    {40, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, "43-Baixado por ter sido protestado"},
    {96, "96-Tarifa Sobre Instruções - Mês Anterior"},
    {97, "97-Tarifa de Baixas - Mês Anterior"},
    {98, "98-Tarifa de Entradas - Mês Anterior"},
    {99, "99-Custas de protesto - Mês Anterior"},
};

}  // namespace

// The widths set here (10 for nosso número, 4 for the branch, 9 for the account, 3 for the wallet)
// are repeated as literals where the fields are built. The bank number too: 224 is written again
// in the file header and at position 140 of the detail, while the return is checked against
// fpNumero, so a change must reach all of them.
TFxBancoFibra::TFxBancoFibra(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 0;
    fpNome = QStringLiteral("FIBRA");
    fpNumero = 224;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpDensidadeGravacao.clear();
    fpCodParametroMovimento.clear();
    fpOrientacoesBanco.append(
        QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."));
}

// The lambda is a factory: it builds a new layout for the TFxBanco it is given and hands over its
// ownership.
void RegistrarLayoutFibra() {
    RegistrarLayout(cobBancoFibra,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoFibra>(dono); });
}

QString TFxBancoFibra::GetLocalPagamento() {
    return QStringLiteral("Pagavel em toda rede bancaria");
}

// The check runs on the translated wallet, so "D" and "110" lead to the same digit, slip and
// barcode, while the message shows the wallet as the title holds it. A wallet added here also
// needs its letter at position 108 of the detail, where whatever is not 110 is written as "6".
QString TFxBancoFibra::Carteira(const TFxTitulo& titulo, const char* campo) {
    const QString carteira = CarteiraLetraOuNumero(titulo.Carteira(), false);
    if (carteira != QLatin1String("110") && carteira != QLatin1String("121")) {
        throw EFxBoleto(QStringLiteral("O campo %1 aceita as carteiras 110 (\"D\") e 121 (\"6\"), "
                                       "não \"%2\".")
                            .arg(QString::fromUtf8(campo), titulo.Carteira()));
    }
    return carteira;
}

// The bank's own digit, the one slip, barcode and file all carry.
QString TFxBancoFibra::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // The fixed widths 4 + 3 + 10 always give 17 digits in this order. Branch 1234, wallet 110 and
    // number 0000012345 make 12341100000012345, whose digit is 8.
    return DigitoAgenciaCarteiraNossoNumero(
        CampoNumerico(Cedente().Agencia().trimmed(), 4, "agência") +
        Carteira(titulo, "carteira do nosso número") +
        CampoNumerico(titulo.NossoNumero(), 10, "nosso número"));
}

// The number is printed as the title stores it, and the digit is worked out again on each call
// instead of being kept in the title. Wallet 110 with number 0000012345 prints as
// 110/0000012345-8.
QString TFxBancoFibra::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return Carteira(titulo, "carteira do nosso número") + QChar('/') + titulo.NossoNumero() +
           QChar('-') + CalcularDigitoVerificador(titulo);
}

// Punctuation and leading zeros are removed before the width of 9 is applied, so an account held
// with more zeros, such as 0000000123456789, does not count as too long and prints as 123456789.
// The title plays no part in the result.
QString TFxBancoFibra::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia().trimmed(), 4, "agência") + QChar('/') +
           CampoNumerico(SemZerosAEsquerda(SomenteNumeros(c.Conta())), 9, "conta");
}

// The free field has 25 digits: branch 4, wallet 3, operation 7, nosso número 10 and digit 1. With
// operation 7654321 the example is 1234 110 7654321 0000012345 8. The field names say "código de
// barras" so that a refusal here can be told from one in the slip or the remittance.
QString TFxBancoFibra::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
           Carteira(titulo, "carteira do código de barras") +
           CampoNumerico(c.Operacao.trimmed(), 7, "operação do código de barras") +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número do código de barras") +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoFibra::DefineEspecieDoc(const TFxTitulo& titulo) {
    static constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"}, {"NP", "02"},  {"CQ", "03"},
                                                      {"LC", "04"}, {"REC", "05"}, {"AS", "08"},
                                                      {"DS", "12"}, {"CC", "31"},  {"OUT", "99"}};
    // Case is ignored, so "rec" gives "05". A kind outside the table comes back as it was given:
    // "ME" goes to the file as "ME", and "DMI" is refused only later, by the two-position field at
    // 148.
    return CodigoEspecie400(titulo.EspecieDoc.trimmed(), kEspecies, Qt::CaseInsensitive);
}

QString TFxBancoFibra::DefineTipoMulta(const TFxTitulo& titulo) {
    // This test comes first because MultaValorFixo may be set on a title without a fine; zero or a
    // negative value is "0" whatever the flag says.
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    // PercentualMulta holds the amount itself when MultaValorFixo is set, so the same field is a
    // percentage under code "1" and money under code "2".
    return titulo.MultaValorFixo ? QStringLiteral("2") : QStringLiteral("1");
}

// The remittance layout chosen in the TFxBoleto decides, not the return file. Position 63 is where
// LerRetorno400 reads the ten digits.
int TFxBancoFibra::DefinePosicaoNossoNumeroRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 38 : 63;
}

// Left empty, as is the one for the account below, so neither digit is demanded here: the slip,
// the barcode and the nosso número digit use branch and account without check digits.
void TFxBancoFibra::EhObrigatorioAgenciaDV() {}

void TFxBancoFibra::EhObrigatorioContaDV() {}

// The counters restart before the first record, so that a new file does not go on from an earlier
// one. The remittance number is not used by this layout. The beneficiary code goes to 27-46, the
// same place BeneficiarioRetorno compares in the return.
void TFxBancoFibra::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {27, 20, TipoCampoCnab::Alfa, c.CodigoCedente, "código do beneficiário"}, c.Nome, 224,
        fpNome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())));
}

QString TFxBancoFibra::GerarRegistroHeader240(int) {
    // Thrown at the header, so a CNAB 240 remittance stops before this class gives any line of it.
    throw EFxBoleto(QStringLiteral("Não implementado CNAB240"));
}

// Appends the title's records in a fixed order: detail, message "2", invoices "4", drawer "5".
// Each sequence number comes from the size of `remessa` at that moment, so records must be
// appended in file order and none may be inserted or dropped afterwards. After the header alone
// the size is 1, and the first detail is number 2.
void TFxBancoFibra::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString carteira = Carteira(titulo, "carteira (posição 108)");
    const bool multa = titulo.PercentualMulta > 0;
    // Days from the due date to the fine's start; 0 without a fine or when the start is not after
    // the due date. The field at 104 has two positions, so 3 days go as "03" and 120 days refuse
    // the title.
    const int diasMulta = multa && titulo.DataMulta > titulo.Vencimento()
                              ? static_cast<int>(titulo.DataMulta - titulo.Vencimento())
                              : 0;
    QString tipoPagador = CodigoTipoPagador(titulo);
    using enum TipoCampoCnab;
    // The shared value and payer fields come first, then this bank's own. An entry gives the start
    // position counted from 1, the width, the kind, the value and the name used in a refusal.
    // Position 63 takes 11 characters, the ten digits plus the digit, and the fine at 91 has two
    // decimals in 13 positions: 2 becomes 0000000000200.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")),
        JuntarCampos(CamposValores400(titulo, MontarInstrucoesProtesto400(titulo)),
                     CamposPagador400(sacado, kNomesPagadorPosicoes400)),
        {
            {1, 1, Fixo, "1", "tipo de registro"},
            {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
            {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
            {18, 20, Alfa, c.CodigoCedente, "código do beneficiário"},
            {38, 25, Alfa, titulo.NumeroDocumento, "número do documento"},
            {63, 11, Fixo,
             CampoNumerico(titulo.NossoNumero(), 10, "nosso número") +
                 CalcularDigitoVerificador(titulo),
             "nosso número"},
            {74, 13, Zeros},
            {87, 3, Brancos},
            {90, 1, Fixo, DefineTipoMulta(titulo), "código da multa"},
            {91, 13, Fixo,
             CampoEscalado(multa ? titulo.PercentualMulta : 0, 2, 13, "multa (posições 91 a 103)"),
             "multa"},
            {104, 2, Num, diasMulta, "dias da multa (posições 104 a 105)"},
            {106, 2, Brancos},
            {108, 1, Fixo, carteira == QLatin1String("110") ? "D" : "6", "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {111, 10, Alfa, titulo.SeuNumero, "seu número"},
            {121, 6, Data6, titulo.Vencimento(), "vencimento"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Fixo, "224", "banco"},
            {143, 5, Zeros},
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
            {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
            {219, 2, Fixo, tipoPagador, "tipo do pagador"},
            {352, 30, Alfa, sacado.SacadoAvalista.NomeAvalista, "sacador/avalista"},
            {382, 10, Brancos},
            {392, 2, Num, titulo.DiasDeProtesto, "dias de protesto (posições 392 a 393)"},
            {394, 1, Fixo, "0", "moeda"},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    // The size goes without + 1 because MontaInstrucoesCNAB400 adds it itself;
    // RegistroSacadorAvalista400 below receives the final number. An empty text means no record,
    // and appending it would leave a blank line that shifts the numbering.
    const QString mensagem = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagem.isEmpty()) {
        remessa.append(mensagem);
    }
    // This one appends to `remessa` by itself, and how many records it adds depends on the
    // invoices (seven need three), so the size must be read again for the drawer record.
    AnexarRegistrosNotas400(FxBoleto(), titulo, remessa);
    QString tipoSacador;
    // The drawer's own person type, separate from the payer's code at position 219; a type not
    // listed goes as "00".
    switch (titulo.Sacado.SacadoAvalista.TipoPessoa) {
        case pFisica:
            tipoSacador = QStringLiteral("01");
            break;
        case pJuridica:
            tipoSacador = QStringLiteral("02");
            break;
        case pOutras:
            tipoSacador = QStringLiteral("09");
            break;
        default:
            tipoSacador = QStringLiteral("00");
            break;
    }
    const QString sacador = RegistroSacadorAvalista400(FxBoleto(), titulo, tipoSacador,
                                                       static_cast<int>(remessa.size()) + 1);
    // A drawer with a name but no document gives no record "5"; the name still goes in the detail
    // at 352.
    if (!sacador.isEmpty()) {
        remessa.append(sacador);
    }
}

// The message record "2": the first five message lines, after the detail; numbered by its
// place in the file (`nRegistro` lines come before it).
QString TFxBancoFibra::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    if (titulo.Mensagem.isEmpty()) {
        return QString();
    }
    // `nRegistro` counts the lines already in the file: after header and first detail it is 2, and
    // this record becomes number 3.
    return RegistroLinhas400(Registro(400, QStringLiteral("de mensagem (tipo 2)")), titulo.Mensagem,
                             nRegistro + 1);
}

// Must run after the last title, since it closes the list. With one title and no extra records the
// trailer is the third line.
void TFxBancoFibra::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

TabelaBeneficiarioRetorno TFxBancoFibra::BeneficiarioRetorno(const QStringList& retorno) {
    // The length of the first line tells the format; an empty return and a CNAB 240 one are left
    // to the base class.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    // CNAB 400: the header's beneficiary code (27-46), a blank one being another's, then the
    // first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno t;
    CampoBeneficiario codigo{
        ItemBeneficiario::Convenio,
        0,
        27,
        20,
        Cedente().CodigoCedente,
        QStringLiteral("Convênio: %1 do arquivo não correspondem aos dados do Cedente (%2)!")};
    codigo.conferidoEmBranco = true;
    t.Definir(codigo);
    t.Acrescentar(BeneficiarioDetalhe400(retorno));
    return t;
}

void TFxBancoFibra::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // Comes before any assignment, so that another bank's file is refused while the boleto and the
    // beneficiary are still untouched.
    ConferirBancoRetorno400(boleto, header, fpNumero, fpNome);
    const QString nome = header.Aparado(47, 30);
    const QString codigo = header.Aparado(27, 20);
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    boleto.DataArquivo = header.Data(95, 2);
    if (boleto.LeCedenteRetorno) {
        c.CodigoCedente = codigo;
    }
    // The person type is only in the detail, so a second line is needed. Codes 1 and 11 mean an
    // individual; any other, also the fallback 0, is taken as a company.
    if (boleto.LeCedenteRetorno && retorno.size() > 1) {
        const qint64 tipo = Linha(retorno, 1).Inteiro(2, 2, 0);
        c.SetTipoInscricao(tipo == 1 || tipo == 11 ? pFisica : pJuridica);
    }

    // The first function gives the line at an index, the second fills one title from its detail.
    // The second captures by reference, as it uses `nome` from the header and writes to the
    // beneficiary.
    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // The occurrence is read first because it decides how strictly the rest of the line is
            // read and what position 241 holds.
            const int codigoOcorrencia = CodigoNumerico(linha.Copiar(90, 2), 0);
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigoOcorrencia);
            // A liquidation moves money, so its fields are read strictly: an amount such as
            // 00000000X5100 at 254 refuses the file, naming the line and positions 254 to 266.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            // Runs for each detail, so the branch and account of the last one read are those that
            // remain.
            if (boleto.LeCedenteRetorno) {
                c.SetAgencia(linha.Aparado(18, 4));
                c.SetConta(linha.Aparado(22, 16));
                c.Nome = nome;
            }
            // The title's wallet, whether or not the beneficiary comes from the file.
            titulo.SetCarteira(linha.Copiar(83, 3));
            titulo.SeuNumero = linha.Copiar(38, 25);
            titulo.NumeroDocumento = linha.Copiar(117, 10);
            titulo.EspecieDoc = linha.Copiar(174, 2);
            // On a refused entry 241-380 is free text with the reason. Occurrence 03 with "CEP
            // INVALIDO" adds "03" to one list and the text to the other, at the same index.
            if (titulo.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
                // The reason comes as one text: its code and text stay paired.
                titulo.MotivoRejeicaoComando.append(CodigoDoisDigitos(codigoOcorrencia));
                titulo.DescricaoMotivoRejeicaoComando.append(linha.Aparado(241, 140));
            }
            // Only the ten digits are taken; the remittance writes its digit right after them, and
            // CalcularDigitoVerificador can work it out again.
            titulo.SetNossoNumero(linha.Copiar(63, 10));
            if (linha.Inteiro(111, 6, 0) > 0) {
                titulo.DataOcorrencia = linha.Data(111, 2);
            }
            // A strict line goes on to Data even when the number reads as zero, so that a damaged
            // date is not simply passed over as a missing one. The inner test then keeps an empty
            // date from replacing the title's due date.
            if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
                const TDateTime vencimento = linha.Data(147, 2);
                if (vencimento > 0) {
                    titulo.SetVencimento(vencimento);
                }
            }
            titulo.SetValorDocumento(linha.Valor(153, 13));
            titulo.ValorIOF = linha.Valor(215, 13);
            titulo.ValorAbatimento = linha.Valor(228, 13);
            // The discount shares position 241 with the reason text of a refused entry, hence the
            // opposite condition to the one above.
            if (titulo.OcorrenciaOriginal.Tipo != toRetornoRegistroRecusado) {
                titulo.ValorDesconto = linha.Valor(241, 13);
            }
            titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
            // Amounts have 13 digits, the last two being cents: 0000000015100 is 151.00. ValorPago
            // takes the same value, as no separate field is read for it.
            titulo.ValorRecebido = linha.Valor(254, 13);
            titulo.ValorPago = titulo.ValorRecebido;
            if (linha.Inteiro(386, 6, 0) != 0) {
                titulo.DataCredito = linha.Data(386, 2);
            }
            titulo.ValorDespesaCobranca = linha.Valor(176, 13);
            // The fallback is -1, so an unreadable bank is not confused with a bank number 0.
            titulo.Liquidacao.Banco = static_cast<int>(linha.Inteiro(166, 3, -1));
            titulo.Liquidacao.Agencia = linha.Copiar(169, 4);
            titulo.Liquidacao.Origem.clear();
        });
}

// A code outside the shared table does not fail; it becomes toRetornoOutrasOcorrencias, and the
// title is still read.
TFxTipoOcorrencia TFxBancoFibra::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({TiposRetorno710()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The reverse search in the same table. A kind without a code gives an empty text, which
// TipoOcorrenciaToDescricao relies on.
QString TFxBancoFibra::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({TiposRetorno710()}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

// Each kind the reader gives is described by its code: the bank's text, else the code and
// its number.
QString TFxBancoFibra::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // Stands for whatever code the table lacks, so it has no single code to look up and is
    // answered before the search.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    const QString codigo = TipoOcorrenciaToCod(tipo);
    if (codigo.isEmpty()) {
        return QString();
    }
    const QString texto = TextoDoCodigo({kDescricoes}, codigo.toInt());
    // One arg() call fills both %1 markers, so code 69, which has no text above, gives "69 -
    // Ocorrência 69".
    return texto.isEmpty() ? QStringLiteral("%1 - Ocorrência %1").arg(codigo) : texto;
}

// The reverse of TipoOcorrenciaToCodRemessa; the two switches must be changed together. Code 1 and
// any unlisted code both mean registration.
TFxTipoOcorrencia TFxBancoFibra::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    switch (codOcorrencia) {
        case 2:
            return toRemessaBaixar;
        case 4:
            return toRemessaConcederAbatimento;
        case 6:
            return toRemessaAlterarVencimento;
        case 9:
            return toRemessaProtestar;
        case 18:
            return toRemessaCancelarInstrucaoProtestoBaixa;
        default:
            return toRemessaRegistrar;
    }
}

// Fills positions 109-110 of the detail. A kind without its own case goes as "01", so a new
// instruction needs a case here or it is sent as a registration.
QString TFxBancoFibra::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("18");
        default:
            return QStringLiteral("01");
    }
}

}  // namespace banking
