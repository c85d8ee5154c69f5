// HSBC layout: the occurrence, remittance and reason tables and the return readers (CNAB 400
// of the CSB and CNR wallets, CNAB 240).
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_cnab400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/hsbc/core/fx_banco_hsbc.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The rows stay in ascending order of code, because the function below takes them in stretches
// named by their first and last codes, 2 to 3 and 22 to 38. A code added at either end also needs
// a change in those limits.
const CodTipo kCodigosDosTiposProprios[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {22, toRetornoRecebimentoInstrucaoAlterarDados},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {31, toRetornoLiquidadoPorConta},
    {32, toRetornoComandoRecusado},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {38, toRetornoLiquidadoSemRegistro},
};

// The code of each kind as the bank reports it; a cheque payment is 16. Codes 06 to 21 are the
// correspondent layouts'.
std::span<const CodTipo> CodigosDosTipos() {
    // The rows are joined once, on the first call, and the static keeps them alive for the spans
    // handed out afterwards.
    static const auto linhas = JuntarTrechos<CodTipo>(
        {Trecho(kCodigosDosTiposProprios, 2, 3), Trecho(OcorrenciasRetornoBradesco400(), 6, 21),
         Trecho(kCodigosDosTiposProprios, 22, 38)});
    return linhas;
}

// Here several codes may lead to the same kind, which suits reading but not writing. The order
// matters: 99 stands between 3 and 6, inside the stretch from 2 to 16 that Retorno takes.
const CodTipo kRetornoProprios[] = {
    {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado},
    {99, toRetornoRegistroRecusado},  {6, toRetornoLiquidado},
    {16, toRetornoLiquidado},         {33, toRetornoRecebimentoInstrucaoAlterarDados},
};

// The codes read: those of the kinds, with 99 (refused), 16 (a liquidation) and 33 besides.
std::span<const CodTipo> Retorno() {
    const std::span<const CodTipo> codigos = CodigosDosTipos();
    // The stretches taken from the kinds' table go around 16, because that code is read as a plain
    // liquidation from the rows above. Codes 7 and 8 are in no stretch, so CodOcorrenciaToTipo
    // answers toRetornoOutrasOcorrencias for them.
    static const auto linhas = JuntarTrechos<CodTipo>(
        {Trecho(kRetornoProprios, 2, 16), Trecho(codigos, 9, 15), Trecho(codigos, 17, 22),
         Trecho(kRetornoProprios, 33, 33), Trecho(codigos, 23, 38)});
    return linhas;
}

// A description is found through the code of the kind, not the code in the file, so 33 and 99,
// which are read but belong to no kind's own row here, need no text.
const CodigoTexto kDescricoesProprios[] = {
    {31, "31-Liquidado por conta"},
    {32, "32-Instrução Rejeitada"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
    {38, "38-Liquidação de título não registrado - em dinheiro"},
};

// The correspondent layouts' texts to 30.
std::span<const CodigoTexto> Descricoes() {
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(DescricoesOcorrenciaBradesco400(), 2, 30), kDescricoesProprios});
    return linhas;
}

// A code of the file as a number: blanks are 0; anything else that is not a number stops the
// reading, naming the line and positions.
int CodigoLido(const LinhaRetorno& linha, int pos, int len, const char* oQue) {
    const QString t = linha.Copiar(pos, len).trimmed();
    if (t.isEmpty()) {
        return 0;
    }
    // Each character is tested because toInt gives 0 for a text it cannot convert, and a damaged
    // code would then pass for a blank one.
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            linha.Falhar(pos, len, QString::fromUtf8(oQue));
        }
    }
    return t.toInt();
}

// Restores the nosso-número size of the wallets when a reading ends, normally or not.
struct TamanhoDeLeitura {
    int& alvo;
    // The destructor also runs when a damaged line throws. Without it the layout would go on
    // answering 11 or 13 as the size for titles typed after the failed reading. It sets 0 and not
    // an earlier value, so one reading must not be started inside another.
    ~TamanhoDeLeitura() { alvo = 0; }
};

}  // namespace

TFxTipoOcorrencia TFxBancoHSBC::CodOcorrenciaToTipo(int codOcorrencia) {
    // A code outside the table, including the 0 that stands for blanks, does not stop the reading;
    // the title is kept as an occurrence of another kind.
    return TipoDoCodigo<TFxTipoOcorrencia>({Retorno()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoHSBC::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // The search uses the table of kinds and not the wider one for reading, so a refusal read as
    // 99 is reported as "03". A kind without a code gives "02".
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({CodigosDosTipos()}, tipo).value_or(2));
}

QString TFxBancoHSBC::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The kind is turned into its code by the first table and the code into its text by the
    // second, so a new kind needs a row in both.
    return DescricaoTipoRetorno(CodigosDosTipos(), Descricoes(), tipo);
}

QString TFxBancoHSBC::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // The reason texts are the common CNAB 400 ones, and the CNAB 240 reader uses them as well.
    return MotivoCnab400Padrao(tipo, codMotivo);
}

TFxTipoOcorrencia TFxBancoHSBC::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoRemessaBradesco400(codOcorrencia);
}

QString TFxBancoHSBC::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // This code goes to positions 109-110 of the remittance detail, and GrupoAbatimentoMulta
    // compares it with "04" and "05" to choose between rebate and fine.
    return CodigoRemessaBradesco400(tipo);
}

void TFxBancoHSBC::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // The default of -1 cannot equal the bank's number, so a header without a bank number is
    // refused like one from another bank. The refusal comes before the list of titles is cleared,
    // which leaves the earlier titles in place.
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    // The service name in the header is what tells the two wallets apart, and it selects the
    // positions used for the rest of the file. A header with another name is read as CSB.
    const bool cnr = header.Aparado(12, 15) == QLatin1String("COBRANCA CNR");
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(28, 4);
    const QString conta = header.Aparado(38, 5);
    // The digit takes two positions, 43-44, the same width the remittance gives it.
    const QString digitoConta = header.Copiar(43, 2);
    // The inscription kind: "01"/"11" a CPF (7-17), "02"/"14" a CNPJ (4-17).
    const int tipoInscricao = static_cast<int>(primeiro.Inteiro(2, 2, 0));
    const bool cpf = tipoInscricao == 1 || tipoInscricao == 11;
    // The document stays empty when the first detail has another inscription kind, and the
    // configured CNPJ/CPF is then left alone.
    QString documento;
    if (cpf) {
        documento = primeiro.Copiar(7, 11);
    } else if (tipoInscricao == 2 || tipoInscricao == 14) {
        documento = primeiro.Copiar(4, 14);
    }

    // The CNPJ/CPF, beneficiary code, agency and account are compared by BeneficiarioRetorno.

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(389, 5, 0));
    boleto.DataArquivo = header.Data(95, 2);
    // The header's credit date is read for CSB. A CNR file gives the credit date in each detail,
    // at positions 83-88, which the loop below reads.
    if (!cnr) {
        boleto.DataCreditoLanc = header.Data(120, 2);
    }
    if (boleto.LeCedenteRetorno) {
        // The kind first: the document is validated as a CPF or a CNPJ by it.
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.Nome = nome;
        // The document is not taken from a CNR file, nor when the first detail brought none.
        if (!cnr && !documento.isEmpty()) {
            c.SetCNPJCPF(documento);
        }
        c.SetAgencia(agencia);
        c.AgenciaDigito.clear();
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
        // The code the file is compared with when the beneficiary is configured.
        c.CodigoCedente = SemZerosAEsquerda(header.Aparado(109, 11));
    }

    // The guard is created before the size is changed, so each way out of the method from here on
    // sets the size back to 0.
    TamanhoDeLeitura restaura{fTamanhoLeitura};
    // A CSB number arrives with covenant (5), number (5) and digit (1), in all 11; a CNR number
    // has 13. The title keeps this longer CSB form, and ChaveNossoNumero cuts it down when it is
    // matched with the remitted one.
    fTamanhoLeitura = cnr ? 13 : 11;
    boleto.ListadeBoletos.Clear();
    // The first and last lines are the header and the trailer and are left out. A file with just
    // those two gives an empty list.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        const int ocorrencia = CodigoLido(linha, 109, 2, "código de ocorrência não numérico");
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        // Strictness depends on the occurrence, so it has to be set after the code is read and
        // before the dates and amounts below. In a settlement a damaged field stops the reading.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        // For CSB this is the 25-position field that the remittance filled with SeuNumero. A CNR
        // line gives 6 positions of the field that is also read whole as the document number.
        t->SeuNumero = cnr ? linha.Copiar(117, 6) : linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);

        // Occurrence 19 has a single letter at 295 instead of the list of numeric reasons. A
        // letter other than "A", or a blank, is described as discarded.
        if (ocorrencia == 19) {
            const QString codigo = linha.Copiar(295, 1);
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                         ? QStringLiteral("A - Aceito")
                                                         : QStringLiteral("D - Desprezado"));
        } else {
            // For these occurrences a first reason of 00 has a text of its own in the table. For
            // the others it is recorded as "Sem Motivo".
            static const int kSempreMotivo[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kSempreMotivo), std::end(kSempreMotivo),
                                          ocorrencia) != std::end(kSempreMotivo);
            // The five reasons have two positions each, starting at 319, 321, 323, 325 and 327.
            // With all of them at zero the title still gets one entry, "00", from the first place;
            // its text comes from the table for occurrence 6 and is "Sem Motivo" for occurrence 3.
            for (int k = 0; k < 5; ++k) {
                const int pos = 319 + 2 * k;
                const int codigo = CodigoLido(linha, pos, 2, "motivo não numérico");
                if (k == 0 && codigo == 0 && !sempre) {
                    t->MotivoRejeicaoComando.append(QStringLiteral("00"));
                    t->DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                    continue;
                }
                // Zeros after the first place are just filling and add no entry. A zero in the
                // first place reaches the lines below when the occurrence is in the list above.
                if (codigo == 0 && !(k == 0 && sempre)) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(CodigoDoisDigitos(codigo));
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
            }
        }

        t->DataOcorrencia = linha.Data(111, 2);
        const TDateTime vencimento = linha.Data(147, 2);
        // A blank or zero due date is not passed on, so the new title keeps the due date it was
        // created with.
        if (vencimento > 0) {
            t->SetVencimento(vencimento);
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorIOF = Currency();
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = Currency();
        t->ValorRecebido = linha.Valor(254, 13);
        // The line has one amount for the payment, at 254-266, and it serves as both received and
        // paid.
        t->ValorPago = t->ValorRecebido;
        t->SetCarteira(linha.Copiar(108, 1));
        // The CNR number is at 63-75 and the CSB one at 127-137; their lengths, 13 and 11, must
        // agree with the size set before the loop.
        t->SetNossoNumero(cnr ? linha.Copiar(63, 13) : linha.Copiar(127, 11));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = Currency();
        if (cnr && linha.Inteiro(83, 6, 0) > 0) {
            t->DataCredito = linha.Data(83, 2);
        }
    }
}

void TFxBancoHSBC::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno lote = Linha(retorno, 1);
    // The bank is compared as text here, in the first three positions of the file header.
    if (header.Copiar(1, 3) != QLatin1String("399")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString agencia = header.Aparado(53, 5);
    const QString conta = header.Aparado(59, 12);
    const QString digitoConta = header.Copiar(71, 1);
    const QString nome = header.Aparado(73, 30);
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file; the
    // document is read as the configured kind says, before the file's kind is taken.
    const QString documento = c.TipoInscricao() == pJuridica ? lote.Aparado(19, 15).right(14)
                                                             : lote.Aparado(23, 11).right(11);

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    boleto.DataArquivo = header.Data(144, 4);
    // The test looks at the first six of the eight digits, which is enough to tell a filled date
    // from zeros or blanks. Without a date the one already in TFxBoleto remains.
    if (lote.Inteiro(200, 6, 0) > 0) {
        boleto.DataCreditoLanc = lote.Data(200, 4);
    }
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(lote.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
        // Positions 59-71 hold the beneficiary code, so the account and its digit, joined again,
        // are the code that BeneficiarioRetorno compares with the same 13 positions.
        c.CodigoCedente = conta + digitoConta;
    }

    TamanhoDeLeitura restaura{fTamanhoLeitura};
    // Both wallets are read with 13 positions here, the length taken from segment T at 38-50.
    fTamanhoLeitura = 13;
    boleto.ListadeBoletos.Clear();
    // A title is spread over two lines: segment T creates it and the segment U that follows
    // completes it. The pointer carries it from one line to the next, and while it is null a U
    // without a T before it is skipped.
    TFxTitulo* t = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        // Position 8 is the record type, and 3 marks a detail; the headers and trailers of the
        // batches inside the file are passed over.
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            continue;
        }
        const QString segmento = linha.Copiar(14, 1);
        if (segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            t->OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(CodigoLido(linha, 16, 2, "código de ocorrência não numérico"));
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SeuNumero = linha.Aparado(59, 15);
            t->NumeroDocumento = linha.Copiar(59, 15);
            LerVencimentoEValorSegmentoT240(linha, *t, 78, 4);
            t->SetCarteira(linha.Copiar(58, 1));
            t->SetNossoNumero(linha.Copiar(38, 13));
            // The same ten positions are kept whole as the settlement code and then read again
            // below as five reasons of two digits.
            t->CodigoLiquidacao = linha.Copiar(214, 10);
            for (int k = 0; k < 5; ++k) {
                const int pos = 214 + 2 * k;
                // Blank places are skipped, but a written "00" is kept as a reason, unlike the
                // zeros after the first place in CNAB 400.
                if (linha.Aparado(pos, 2).isEmpty()) {
                    continue;
                }
                const int codigo = CodigoLido(linha, pos, 2, "motivo não numérico");
                t->MotivoRejeicaoComando.append(linha.Copiar(pos, 2));
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
            }
            const int banco = static_cast<int>(linha.Inteiro(97, 3, -1));
            // A receiving bank of zero is recorded as this bank, 399.
            t->Liquidacao.Banco = banco == 0 ? fpNumero : banco;
            t->Liquidacao.Agencia = linha.Copiar(100, 5);
            t->Liquidacao.Origem.clear();
            t->Liquidacao.FormaPagto.clear();
            continue;
        }
        if (segmento != QLatin1String("U") || t == nullptr) {
            continue;
        }
        // Strictness belongs to the line object, which is new for each line, so it is set again
        // here from the occurrence that segment T gave.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        // Dates are read when filled, and always in a settlement, where a damaged one stops
        // the reading.
        if (linha.Inteiro(138, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(138, 4);
        }
        if (linha.Inteiro(146, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(146, 4);
        }
        LerValoresSegmentoU240(linha, *t);
    }
}

TabelaBeneficiarioRetorno TFxBancoHSBC::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    // An empty list also takes this branch, and the test for it comes first because retorno[0]
    // must not be read then. Lines of another length than 240 are treated as CNAB 400.
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        // CNAB 400: the first detail's CNPJ/CPF ("01"/"11" a CPF at 7-17, "02"/"14" a CNPJ at
        // 4-17), then the header's beneficiary code (109-119), agency (28-31) and account
        // (38-42), each refused in the bank's words with the beneficiary's value first.
        TabelaBeneficiarioRetorno t;
        // value(1) gives an empty text when there is no second line, which becomes kind 0 and ends
        // in the absent document below. The index in mid starts at 0, so mid(1, 2) is positions
        // 2-3.
        const int tipo = retorno.value(1).mid(1, 2).trimmed().toInt();
        if (tipo == 1 || tipo == 11) {
            t.Definir({I::Documento, 1, 7, 11, layout::Documento(c.CNPJCPF()),
                       QStringLiteral("CNPJ\\CPF do arquivo inválido")});
        } else if (tipo == 2 || tipo == 14) {
            t.Definir({I::Documento, 1, 4, 14, layout::Documento(c.CNPJCPF()),
                       QStringLiteral("CNPJ\\CPF do arquivo inválido")});
        } else {
            t.Ausente(I::Documento, QStringLiteral("o primeiro detalhe não traz o CNPJ/CPF do "
                                                   "beneficiário"));
        }
        const auto recusa = [](const char* palavras) {
            // The markers stand in reverse order on purpose of the wording: the number of the
            // marker, and not its place, decides which value it receives, so exchanging them would
            // swap the two values shown.
            return QString::fromUtf8(palavras) +
                   QStringLiteral("\r\rInformado = %2\rEsperado = %1");
        };
        t.Definir({I::Convenio, 0, 109, 11, SomenteNumeros(c.CodigoCedente),
                   recusa("Cedente do arquivo inválido")});
        t.Definir({I::Agencia, 0, 28, 4, SomenteNumeros(c.Agencia()),
                   recusa("Agencia do arquivo inválido")});
        // The account goes through a number and back to lose its leading zeros: "01234" is
        // compared as "1234".
        t.Definir({I::Conta, 0, 38, 5,
                   QString::number(CodigoNumerico(SomenteNumeros(c.Conta()), 0)),
                   recusa("Conta do arquivo inválido")});
        return t;
    }
    // CNAB 240: the batch header's CNPJ (20-33) or CPF (23-33), as the beneficiary is a
    // company or a person; then the file header's CNPJ/CPF, agency (53-57) and beneficiary code
    // (59-71, in the account's place), another agency or code naming both as the account.
    const bool juridica = c.TipoInscricao() == pJuridica;
    // The common table comes first and the lines below adapt it, so the agency and the file
    // header's document keep the common rules.
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    // The index 52 is position 53, the agency of the file. "%1" and "%2" are passed as plain text
    // so that they remain in the message as places for the two codes.
    t.Definir({I::Convenio, 0, 59, 13, c.CodigoCedente,
               RecusaContaRetorno(retorno[0].mid(52, 5), QStringLiteral("%1"),
                                  SomenteNumeros(c.Agencia()), QStringLiteral("%2"))});
    t.Ausente(I::Conta, QStringLiteral("o código do cedente ocupa o lugar da conta"));
    // The batch header's document is put at the front of the table, ahead of the file header's
    // one, which stays in it. The index 1 is the second line of the file.
    t.campos.insert(t.campos.begin(), {I::Documento, 1, juridica ? 20 : 23, juridica ? 14 : 11,
                                       layout::Documento(c.CNPJCPF())});
    return t;
}

}  // namespace banking
