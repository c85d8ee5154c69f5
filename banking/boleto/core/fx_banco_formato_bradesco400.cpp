// The Bradesco-form CNAB 400 frame several layouts share: header, detail and message tables
// with each layout's own fields over them, the return reading and the modulus-11 digit.
#include "banking/boleto/core/fx_banco_formato_bradesco400.h"

#include <algorithm>
#include <iterator>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// Runs on the shared fpModulo, so each call overwrites the previous settings and result. Whatever
// the remainder, the answer is one character: 3 gives "8" and 10 gives "1".
QString TFxBancoFormatoBradesco400::DigitoModulo11P(const QString& docto) {
    fpModulo.CalculoPadrao();
    // Set after CalculoPadrao, so that the upper weight of 7 is the one in force when Calcular
    // runs.
    fpModulo.MultFim = 7;
    fpModulo.Docto = docto;
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    // Remainder 1 would give 11 - 1 = 10, two characters for a one-character digit, hence the
    // letter.
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TFxBancoFormatoBradesco400::AgenciaContaCedente(const QString& agencia) const {
    const TFxCedente& c = Cedente();
    return agencia + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoFormatoBradesco400::CodigoBarrasFormato(const TFxTitulo& titulo,
                                                        const QString& agencia,
                                                        const QString& carteira,
                                                        const QString& nossoNumero, bool doCodigo) {
    // The text is built without its check digit: 3 + 1 + 4 + 10 positions for bank, "9", due
    // factor and value, then 4 + 2 + 11 + 7 + 1 for the free field, 43 in all. Only the last seven
    // digits of the account go in, so 123456789 is written as 3456789.
    const QString texto =
        CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
        MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(agencia, 4, doCodigo ? "agência do código de barras" : "agência") +
        CampoNumerico(carteira, 2, doCodigo ? "carteira do código de barras" : "carteira") +
        CampoNumerico(nossoNumero, 11,
                      doCodigo ? "nosso número do código de barras" : "nosso número") +
        CampoNumerico(SomenteNumeros(Cedente().Conta()).right(7), 7,
                      doCodigo ? "conta do código de barras" : "conta") +
        QChar('0');
    // The digit is calculated over the 43 positions and goes in after the bank and the "9". That
    // makes it the fifth of 44 and moves the due factor to position 6.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// The answer has four characters in each case, and the order of the tests sets the priority: a
// protest date after the due date wins over code "31", and both win over the title's own
// instructions.
QString TFxBancoFormatoBradesco400::InstrucoesProtestoFormato400(const TFxTitulo& titulo) {
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        // A protest five days after the due date gives "0605".
        return QStringLiteral("06") +
               CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                             "dias de protesto");
    }
    if (TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo) == QLatin1String("31")) {
        return QStringLiteral("9999");
    }
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "instrução 1") +
           CampoNumerico(titulo.Instrucao2.trimmed(), 2, "instrução 2");
}

void TFxBancoFormatoBradesco400::AnexarHeaderRemessa400(int numeroRemessa, QStringList& remessa,
                                                        std::initializer_list<CampoCnab> proprios) {
    // The header is the first record of a remittance, so the counters restart before it is built.
    ReiniciarContadores();
    using enum TipoCampoCnab;
    // Each row is start, length, kind, value and name. The rows run on without overlap to position
    // 400, except for 27 to 46, which a layout must supply among its own fields; the return
    // reading takes the company code from the same place in the header.
    const std::vector<CampoCnab> base{
        {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
        {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
        {47, 30, Alfa, Cedente().Nome, "nome da empresa"},
        {77, 3, Num, fpNumero, "número do banco"},
        {80, 15, Alfa, fpNome, "nome do banco"},
        {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()), "data de gravação"},
        {101, 8, Brancos},
        {109, 2, Fixo, "MX", "identificação do sistema"},
        {111, 7, Num, numeroRemessa, "número da remessa"},
        {118, 277, Brancos},
        {395, 6, Fixo, "000001", "sequencial do registro"},
    };
    remessa.append(
        MontarSobreBase(Registro(400, QStringLiteral("header CNAB 400")), base, proprios));
}

// Returns the fields rather than a finished record, so that a layout can add or replace some
// before building the line. Positions 63-65, 109-110, 148-149, 157-160, 219-220 and 335-394 are
// not covered here, nor are 22-37 and 71-82 without `conta`, or 66-70 without `multa`.
std::vector<CampoCnab> TFxBancoFormatoBradesco400::CamposDetalhe400(const TFxTitulo& titulo,
                                                                    const QStringList& remessa,
                                                                    const ContaTitulo400* conta,
                                                                    bool multa) const {
    const TFxSacado& sacado = titulo.Sacado;
    // A discount date before 1 January 2000 counts as no date and goes on as zero.
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    // The fine field holds a rate: a fixed amount goes as its share of the document.
    const bool temMulta = titulo.PercentualMulta > 0;
    // Without a fine the rate is zero. With `multa` false the text stays empty and is not used,
    // since the fields at 66-70 are then left out.
    const QString percentualMulta =
        multa ? layout::Escalado(temMulta ? PercentualMultaSobreDocumento(titulo) : 0, 4,
                                 "percentual de multa")
              : QString();
    using enum TipoCampoCnab;
    // The sequence at 395 is the size of the remittance plus one, so the list must hold one entry
    // per record already written and this detail must be appended before the next is built. After
    // the header alone, the detail gets 2.
    std::vector<CampoCnab> campos{
        {1, 1, Fixo, "1", "tipo de registro"},
        {2, 19, Brancos},
        {21, 1, Fixo, "0", "zero"},
        {38, 25, Alfa, titulo.SeuNumero, "seu número"},
        {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
        {93, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1", "emissão do boleto"},
        {94, 12, Brancos},
        {106, 1, Fixo, "2", "endereçamento do aviso"},
        {107, 2, Brancos},
        {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {140, 8, Zeros},
        {150, 1, Fixo, "N", "aceite"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
         "juros de mora"},
        {174, 6, Data6, dataDesconto, "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
        {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
        {275, 40, Alfa,
         sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Bairro + QChar(' ') +
             sacado.Cidade + QChar(' ') + sacado.UF,
         "endereço do sacado"},
        {315, 12, Brancos},
        // The CEP is a number: its eight digits zero-filled on the left.
        {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
        {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
    };
    // Code and rate go together: "2" with the percentage, or "0" with a zero rate when the title
    // has no fine.
    if (multa) {
        campos.insert(campos.end(), {
                                        {66, 1, Fixo, temMulta ? "2" : "0", "código da multa"},
                                        {67, 4, Fixo, percentualMulta, "percentual de multa"},
                                    });
    }
    // These values go in as Fixo, like the literals above whose text already fills its field, so
    // the caller prepares them at widths 3, 5, 7, 11 and 1.
    if (conta != nullptr) {
        campos.insert(campos.end(),
                      {
                          {22, 3, Fixo, conta->carteira, "carteira"},
                          {25, 5, Fixo, conta->agencia, "agência"},
                          {30, 7, Fixo, conta->conta, "conta"},
                          {37, 1, Alfa, conta->contaDigito, "dígito da conta"},
                          {71, 11, Fixo, conta->nossoNumero.NossoNumero, "nosso número"},
                          {82, 1, Fixo, conta->nossoNumero.Digito, "dígito do nosso número"},
                      });
    }
    return campos;
}

QString TFxBancoFormatoBradesco400::RegistroMensagens400(
    const TFxTitulo& titulo, int primeira, int sequencia, const ContaTitulo400* conta,
    std::initializer_list<CampoCnab> proprios) const {
    // Four consecutive names are read starting at `primeira`, so with five names `primeira` may
    // only be 0 or 1.
    static const char* const kNomes[] = {"mensagem 1", "mensagem 2", "mensagem 3", "mensagem 4",
                                         "mensagem 5"};
    using enum TipoCampoCnab;
    std::vector<CampoCnab> base{
        {1, 1, Fixo, "2", "tipo de registro"},
        {395, 6, Num, sequencia, "sequencial do registro"},
    };
    // Four blocks of 80 start at 2, 82, 162 and 242, and the last ends at 321. A title with fewer
    // messages gives an empty text for the rest. Positions 322 to 366 are left to the layout's own
    // fields.
    for (int i = 0; i < 4; ++i) {
        base.emplace_back(2 + 80 * i, 80, Alfa, titulo.Mensagem.value(primeira + i),
                          kNomes[primeira + i]);
    }
    // The group fills 367 to 394 exactly, up to the sequence at 395.
    if (conta != nullptr) {
        base.insert(base.end(),
                    {
                        {367, 3, Fixo, conta->carteira, "carteira"},
                        {370, 5, Fixo, conta->agencia, "agência"},
                        {375, 7, Fixo, conta->conta, "conta"},
                        {382, 1, Alfa, conta->contaDigito, "dígito da conta"},
                        {383, 11, Fixo, conta->nossoNumero.NossoNumero, "nosso número"},
                        {394, 1, Fixo, conta->nossoNumero.Digito, "dígito do nosso número"},
                    });
    }
    return MontarSobreBase(Registro(400, QStringLiteral("de mensagens (tipo 2)")), base, proprios);
}

TabelaBeneficiarioRetorno TFxBancoFormatoBradesco400::BeneficiarioFormato400(
    const QStringList& retorno, const CabecalhoRetorno400& cabecalho) {
    // The empty list is tested first because the second test reads the first line. The length of
    // that line alone tells a CNAB 240 file from a CNAB 400 one.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    // Agency and account come from the same positions and sizes that LerRetornoFormato400 reads; a
    // change in one place must be made in the other.
    return BeneficiarioCodigoEmpresa400(retorno, cabecalho.codigoEsperado, cabecalho.posAgencia,
                                        fpTamanhoAgencia, 30, fpTamanhoConta);
}

// Reads in three steps: file number and dates from the header, the beneficiary from the header and
// the second line, then the titles. Without LeCedenteRetorno the beneficiary stays as it was,
// except for its registration kind when tipoInscricaoSempre asks for it.
void TFxBancoFormatoBradesco400::LerRetornoFormato400(const QStringList& retorno,
                                                      const CabecalhoRetorno400& cabecalho) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    // A file of a single line has no second line: it reads as blanks.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString codigoEmpresa = header.Aparado(27, 20);
    const QString agencia = primeiro.Aparado(cabecalho.posAgencia, fpTamanhoAgencia);
    const QString conta = primeiro.Aparado(30, fpTamanhoConta);
    const QString contaDigito = primeiro.Copiar(37, 1);
    // Both documents end at position 17: a CNPJ takes the whole field from 4, and a CPF only its
    // last eleven positions, from 7.
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 11;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    auto lerArquivo = [&] {
        boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
        // The layouts differ on an empty date. Here it overwrites the date the collection had with
        // zero; further down it leaves the earlier date in place.
        if (cabecalho.zeraDatasVazias) {
            boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
            boleto.DataCreditoLanc =
                header.Inteiro(380, 6, 0) > 0 ? header.Data(380, 2) : TDateTime(0);
            return;
        }
        if (header.Inteiro(95, 6, 0) > 0) {
            boleto.DataArquivo = header.Data(95, 2);
        }
        if (header.Inteiro(380, 6, 0) > 0) {
            boleto.DataCreditoLanc = header.Data(380, 2);
        }
    };
    // The company code, agency and account are compared by BeneficiarioFormato400.
    lerArquivo();
    // The kind may be set without the rest of the beneficiary, so this test stands apart from the
    // next one.
    if (cabecalho.tipoInscricaoSempre || boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    }
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        if (cabecalho.guardaCodigoCedente) {
            c.CodigoCedente = codigoEmpresa;
        }
        // The name is where the remittance header writes it.
        c.Nome = header.Aparado(47, 30);
        GuardarContaCedente(c, agencia, conta, contaDigito);
    }
    LerDetalhesRetorno400(retorno);
}

void TFxBancoFormatoBradesco400::LerDetalhesRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    // The titles read replace those already in the collection, so reading a second file does not
    // add to the first.
    boleto.ListadeBoletos.Clear();
    // Skips the first line and the last: a file of five lines gives the lines at 1, 2 and 3. With
    // two lines or fewer the loop does not run.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        // Other record types are passed over before a title is created, so they leave no empty
        // title in the list.
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        // The call is virtual: a layout changes how a detail is read by overriding
        // LerDetalheRetorno400, while the loop stays shared.
        LerDetalheRetorno400(linha, *boleto.CriarTituloNaLista());
    }
}

void TFxBancoFormatoBradesco400::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    LerDetalheFormato400(linha, titulo, DetalheRetorno400{});
}

// The occurrence is read first because the rest depends on it: it gives the title's type, the
// strictness of the line, and the way the reasons are read and described.
void TFxBancoFormatoBradesco400::LerDetalheFormato400(LinhaRetorno& linha, TFxTitulo& t,
                                                      const DetalheRetorno400& detalhe) {
    // In the lenient form a code that is not a number becomes 0 and the reading goes on.
    const int ocorrencia = detalhe.ocorrenciaEstrita
                               ? CodigoEstrito(linha, 109, 2, "código de ocorrência não numérico")
                               : static_cast<int>(linha.Inteiro(109, 2, 0));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    // The line becomes strict for a settlement, or when the amount received at 254 is not zero. It
    // must be set before the dates are read, since on a strict line even a zero date field is
    // passed to Data instead of being skipped.
    linha.SetEstrita(EhOcorrenciaLiquidacao(t.OcorrenciaOriginal.Tipo) ||
                     linha.Inteiro(254, 13, 0) != 0);
    t.SeuNumero = linha.Copiar(38, 25);
    t.NumeroDocumento = linha.Copiar(117, 10);
    t.SetCarteira(linha.Copiar(detalhe.posCarteira, detalhe.lenCarteira));
    const QString nossoNumero = linha.Copiar(detalhe.posNossoNumero, detalhe.lenNossoNumero);
    // Comparing the text with its own digits refuses letters, punctuation and blanks alike;
    // "0001234567A" fails, for instance.
    if (detalhe.nossoNumeroSoDigitos && SomenteNumeros(nossoNumero) != nossoNumero) {
        linha.Falhar(detalhe.posNossoNumero, detalhe.lenNossoNumero,
                     QStringLiteral("nosso número não numérico"));
    }
    t.SetNossoNumero(nossoNumero);

    // Occurrence 19 has a single answer at 295 instead of the five reasons. The code is kept as
    // read, and one other than "A" gets the text for "D".
    if (ocorrencia == 19) {
        const QString codigo = linha.Copiar(295, 1);
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                    ? QStringLiteral("A - Aceito")
                                                    : QStringLiteral("D - Desprezado"));
    } else {
        // For these occurrences a first reason "00" is looked up in the reason table; for the
        // others it means "Sem Motivo". So "00" is looked up under occurrence 6 but not under 3.
        static const int kComMotivo[] = {2, 6, 9, 10, 15, 17};
        const bool sempre = std::find(std::begin(kComMotivo), std::end(kComMotivo), ocorrencia) !=
                            std::end(kComMotivo);
        // The five reasons sit at 319, 321, 323, 325 and 327. The first slot always adds an entry,
        // the later ones only when filled, and the code and description lists grow together so
        // that their indexes match.
        for (int k = 0; k < 5; ++k) {
            if (detalhe.motivosComoTexto) {
                // As text, a reason holding letters is kept as written, and a blank later slot is
                // skipped like "00".
                const QString motivo = linha.Copiar(319 + 2 * k, 2);
                const bool zero = motivo == QLatin1String("00");
                if (k == 0 && !sempre && zero) {
                    t.MotivoRejeicaoComando.append(motivo);
                    t.DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                } else if ((k == 0) || (!zero && !motivo.trimmed().isEmpty())) {
                    t.MotivoRejeicaoComando.append(motivo);
                    t.DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
                }
                continue;
            }
            const int motivo = CodigoEstrito(linha, 319 + 2 * k, 2, "motivo não numérico");
            if (k == 0 && !sempre && motivo == 0) {
                t.MotivoRejeicaoComando.append(QStringLiteral("00"));
                t.DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
            } else if (k == 0 || motivo != 0) {
                // The number goes back to two digits, so that reason 3 is stored as "03", the form
                // in which the file writes it.
                t.MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                t.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
            }
        }
    }

    // Only the day of the due date is tested. In this branch the due date is not set, and the
    // title keeps the one it had.
    if (detalhe.semVencimentoAparte && linha.Copiar(147, 2) == QLatin1String("00")) {
        // No due date: the rest of the detail as usual.
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t.DataOcorrencia = linha.Data(111, 2);
        }
        t.SetValorDocumento(linha.Valor(153, 13));
        t.ValorIOF = linha.Valor(215, 13);
        t.ValorAbatimento = linha.Valor(228, 13);
        t.ValorDesconto = linha.Valor(241, 13);
    } else {
        LerDatasEValoresDetalhe400(linha, t);
    }
    t.ValorDespesaCobranca = linha.Valor(176, 13);
    t.ValorOutrasDespesas = linha.Valor(189, 13);
    t.ValorRecebido = linha.Valor(254, 13);
    // Follows the reading of ValorRecebido, which it copies; without the flag ValorPago is not
    // touched here.
    if (detalhe.valorPago) {
        t.ValorPago = t.ValorRecebido;
    }
    t.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
    t.ValorOutrosCreditos = linha.Valor(280, 13);
    // A zero credit date leaves DataCredito unchanged, unless the line is strict.
    if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
        t.DataCredito = linha.Data(296, 2);
    }
}

}  // namespace banking
