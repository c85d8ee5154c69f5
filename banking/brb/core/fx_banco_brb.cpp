// BRB layout: identity, the ASBACE key and its digits, barcode, printed fields, the "DCB"
// remittance, the return and the refusal of a CNAB 240 remittance.
#include "banking/brb/core/fx_banco_brb.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/asbace.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Occurrence codes of the return and the types they become, used in both directions. Codes 6 and 9
// share toRetornoLiquidado, so the type of a title no longer tells which of the two was read.
const CodTipo kRetorno[] = {
    {0, toRetornoBaixadoPorDevolucao},
    {2, toRetornoRegistroConfirmado},
    {5, toRetornoLiquidadoSemRegistro},
    {6, toRetornoLiquidado},
    {9, toRetornoLiquidado},
};

// Keyed by code but reached from a type, which TipoOcorrenciaToDescricao first turns into a code
// through kRetorno. A type added there needs a row here to have a text.
const CodigoTexto kDescricoes[] = {
    {0, "00-Baixado por devolução"},
    {2, "02-Entrada confirmada"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidado"},
};

// Accepts just the ASCII digits, where QChar::isDigit would also let through digits of other
// scripts. An empty text doesn't count as a number.
bool SoDigitos(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            return false;
        }
    }
    return !texto.isEmpty();
}

// The digits of a field that must be a number; anything else is an error naming it.
QString Digitos(const QString& valor, const char* campo) {
    // Surrounding blanks are forgiven, inner ones and punctuation are not: " 1234 " gives "1234",
    // while "12-34" and a blank field throw. Leading zeros are kept.
    const QString t = valor.trimmed();
    if (!SoDigitos(t)) {
        throw EFxBoleto(QStringLiteral("O campo %1 deve ser um número: \"%2\".")
                            .arg(QString::fromUtf8(campo), valor));
    }
    return t;
}

QString DigitoConta(const TFxCedente& c) {
    const QString d = c.ContaDigito.trimmed();
    return d.isEmpty() ? QStringLiteral("0") : CampoNumerico(d.left(1), 1, "dígito da conta");
}

// Punctuation is dropped here, unlike in Conta6, where a character other than a digit is an error.
// The key relies on the fixed width, since its later parts are cut out by position.
QString Agencia3(const TFxCedente& c) {
    return CampoNumerico(SomenteNumeros(c.Agencia()), 3, "agência");
}

QString Conta6(const TFxCedente& c) {
    return CampoNumerico(Digitos(c.Conta(), "conta"), 6, "conta");
}

// A code of the file as a number: blanks are 0; anything else that is not a number stops the
// reading, naming the line and positions.
int CodigoLido(const LinhaRetorno& linha, int pos, int len) {
    const QString t = linha.Copiar(pos, len).trimmed();
    if (t.isEmpty()) {
        return 0;
    }
    if (!SoDigitos(t)) {
        linha.Falhar(pos, len, QStringLiteral("código de ocorrência não numérico"));
    }
    return t.toInt();
}

}  // namespace

TFxBancoBRB::TFxBancoBRB(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 70;
    fpDigito = 1;
    fpNome = QStringLiteral("BRB");
    // Twelve is the width of the printed number and of the one the return carries at 71; the key
    // itself has room for six digits of it.
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 75;
}

void RegistrarLayoutBRB() {
    RegistrarLayout(cobBRB, [](TFxBanco* dono) { return std::make_unique<TFxBancoBRB>(dono); });
}

// The bank's branches have no check digit.
void TFxBancoBRB::EhObrigatorioAgenciaDV() {}

// Lines of one remittance differ in length, so the start of the line decides. Under other layouts,
// or without the prefix, the base class answers.
int TFxBancoBRB::TamanhoEsperadoRegistro(QStringView registro) const {
    // The "DCB" header is 39 characters; the details 400.
    if (FxBoleto().LayoutRemessa == c400 && registro.startsWith(QLatin1String("DCB"))) {
        return 39;
    }
    return TFxBancoClass::TamanhoEsperadoRegistro(registro);
}

// Works over the first 23 characters, the whole key without its two digits; if a complete key is
// passed, the digits at its end are ignored.
QString TFxBancoBRB::CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito) {
    return DigitosAsbace(ChaveASBACESemDigito.left(23));
}

// Builds the 25-digit key that the barcode and the printed number share. With agency 12, account
// 3456, digit 7, modality 1 and number 89, the parts are 000, 012, 003456, 7, 1, 000089 and 070,
// which make 23 digits; the two computed from them follow.
QString TFxBancoBRB::MontarChaveASBACE(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString modalidade = c.Modalidade.trimmed();
    if (modalidade.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    }
    // The key has 6 digits for the number: a larger one is refused, never cut.
    const qint64 numero = Digitos(titulo.NossoNumero(), "nosso número").toLongLong();
    const QString chave =
        QStringLiteral("000") + Agencia3(c) + Conta6(c) + DigitoConta(c) + modalidade.left(1) +
        CampoNumerico(numero, 6, "nosso número (chave ASBACE)") + QStringLiteral("070");
    return chave + CalculaDigitosChaveASBACE(chave);
}

QString TFxBancoBRB::MontarCodigoBarras(const TFxTitulo& titulo) {
    // These are 43 digits: 0709, four of due factor, ten of value and 25 of key. The check digit
    // is computed over them and then inserted as the fifth, which makes 44.
    const QString texto = QStringLiteral("0709") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          MontarChaveASBACE(titulo);
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoBRB::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // Skips the 13 digits of 000, agency, account and account digit. The 12 taken are modality,
    // number, 070 and the two check digits: for modality 1 and number 89, 1000089070 and those
    // two.
    return MontarChaveASBACE(titulo).mid(13, 12);
}

QString TFxBancoBRB::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // The account with at least six digits in groups of three ("012.345"), as the bank prints
    // it whatever the machine's number format.
    const QString conta =
        QString::number(Digitos(c.Conta(), "conta").toLongLong()).rightJustified(6, QChar('0'));
    QString agrupada;
    // Groups are counted from the right by the digits still to come: 003456 gets its dot with
    // three left and becomes 003.456. The test i > 0 keeps a dot from coming first.
    for (qsizetype i = 0; i < conta.size(); ++i) {
        if (i > 0 && (conta.size() - i) % 3 == 0) {
            agrupada += QChar('.');
        }
        agrupada += conta.at(i);
    }
    return QStringLiteral("000-") + Agencia3(c) + QChar('.') + agrupada + QChar('-') +
           DigitoConta(c);
}

void TFxBancoBRB::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    const QDateTime agora = FxBoleto().Agora();
    // Date and time come from one clock reading, so they can't fall on different sides of
    // midnight. In the formats below, mm is the month and nn the minutes.
    const TDateTime momento = platform::base::DateTimeToTDateTime(agora);
    using enum TipoCampoCnab;
    // The record count is taken from the title list before the details are written, so two titles
    // give 000003 and the list must not change while the file is being generated.
    remessa.append(
        Registro(39, QStringLiteral("header DCB"))
            .Montar({
                {1, 6, Fixo, "DCB001", "identificação do arquivo"},
                {7, 3, Num, fpLayoutVersaoArquivo, "versão do leiaute"},
                {10, 3, Fixo, Agencia3(c), "agência"},
                {13, 6, Fixo, Conta6(c), "conta"},
                {19, 1, Fixo, DigitoConta(c), "dígito da conta"},
                {20, 8, Fixo, FormatarDataCnab(momento, QStringLiteral("yyyymmdd")),
                 "data de gravação"},
                {28, 6, Fixo, FormatarDataCnab(momento, QStringLiteral("hhnnss")),
                 "hora de gravação"},
                {34, 6, Num, FxBoleto().ListadeBoletos.Count() + 1, "quantidade de registros"},
            }));
}

// Fits up to four instructions into two slots, where code 00 marks a free one. The order of the
// tests matters: interest and fine have fixed slots, the payment limit takes a slot still free,
// and protest comes last because it claims the first.
TFxBancoBRB::Instrucoes TFxBancoBRB::InstrucoesDoTitulo(const TFxTitulo& titulo) {
    using layout::Num;
    Instrucoes r;
    if (titulo.ValorMoraJuros > 0) {
        r.codigo1 = QStringLiteral("01");
    }
    if (titulo.PercentualMulta > 0) {
        r.codigo2 = QStringLiteral("03");
    }
    if (titulo.DataLimitePagto > 0) {
        // Formed before the slots are looked at, so a count that Num refuses is an error even when
        // both slots are taken.
        const QString dias =
            Num(DiasEntre(titulo.Vencimento(), titulo.DataLimitePagto), 2, "dias do limite");
        // A limit on the due date itself has its own code, 13; with any other difference in days
        // the code is 94.
        const QString codigo = DiasEntre(titulo.Vencimento(), titulo.DataLimitePagto) == 0
                                   ? QStringLiteral("13")
                                   : QStringLiteral("94");
        if (r.codigo1 == QLatin1String("00")) {
            r.codigo1 = codigo;
            r.dias1 = dias;
        } else if (r.codigo2 == QLatin1String("00")) {
            r.codigo2 = codigo;
            r.dias2 = dias;
        }
    }
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        // Business days use the count set on the title, since the difference between the dates is
        // in calendar days: due on the 10th with protest on the 20th gives 10.
        const QString dias =
            titulo.TipoDiasProtesto == diUteis
                ? Num(titulo.DiasDeProtesto, 2, "dias de protesto")
                : Num(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2, "dias de protesto");
        // The first instruction moves to the second slot with its days and replaces what was
        // there: interest 01 and fine 03, with protest after 10 days, end as 09 with 10 days and
        // then 01. If the first slot is free, the second stays as it is.
        if (r.codigo1.trimmed() != QLatin1String("00")) {
            r.codigo2 = r.codigo1;
            r.dias2 = r.dias1;
        }
        r.codigo1 = QStringLiteral("09");
        r.dias1 = dias;
    }
    return r;
}

void TFxBancoBRB::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString especieDoc = titulo.EspecieDoc.trimmed().toUpper();
    QString especie = QStringLiteral("39");
    if (especieDoc == QLatin1String("DM")) {
        especie = QStringLiteral("21");
    } else if (especieDoc == QLatin1String("NP")) {
        especie = QStringLiteral("22");
    } else if (especieDoc == QLatin1String("RC")) {
        especie = QStringLiteral("25");
    } else if (especieDoc == QLatin1String("DP")) {
        especie = QStringLiteral("31");
    }
    QString tipoPagador = QStringLiteral("9");
    if (sacado.TipoPessoa == pFisica) {
        tipoPagador = QStringLiteral("1");
    } else if (sacado.TipoPessoa == pJuridica) {
        tipoPagador = QStringLiteral("2");
    }
    bool modalidadeNumero = false;
    const int modalidade = c.Modalidade.trimmed().toInt(&modalidadeNumero);
    // A numeric modality other than 1 or 2 sends twelve zeros instead of the number. The flag is
    // needed because toInt also returns 0 for a text that isn't a number, and such a modality does
    // send it.
    const bool comNossoNumero = !modalidadeNumero || modalidade == 1 || modalidade == 2;
    // The key is built for every title: a blank modality is refused here as on the slip.
    const QString nossoNumero = MontarCampoNossoNumero(titulo);
    const QString convenio =
        c.Convenio.trimmed().isEmpty() ? QStringLiteral("0050") : c.Convenio.trimmed().left(4);
    const Instrucoes instrucoes = InstrucoesDoTitulo(titulo);
    // Ties the code and date to the value: without a discount they are 00 and a zero date, even if
    // the title has DataDesconto set.
    const bool desconto = titulo.ValorDesconto > Currency();

    using enum TipoCampoCnab;
    // Rows give start, width, kind, value and name, and run without gaps from 1 to 400, so
    // widening a field means moving those after it. The fine percentage at 284 comes from the
    // title, not from the instructions, so it is sent even when protest has displaced code 03.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe DCB"))
            .Montar({
                {1, 2, Fixo, "01", "tipo de registro"},
                {3, 3, Fixo, Agencia3(c), "agência"},
                {6, 6, Fixo, Conta6(c), "conta"},
                {12, 1, Fixo, DigitoConta(c), "dígito da conta"},
                {13, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {27, 35, Alfa, sacado.NomeSacado, "nome do sacado"},
                {62, 35, Alfa,
                 sacado.Logradouro + QStringLiteral(", ") + sacado.Numero + QChar(' ') +
                     sacado.Complemento,
                 "endereço do sacado"},
                {97, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {112, 2, Alfa, sacado.UF, "UF do sacado"},
                {114, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {122, 1, Fixo, tipoPagador, "tipo de pessoa do sacado"},
                {123, 13, Alfa, titulo.SeuNumero, "seu número"},
                {136, 1, Alfa, c.Modalidade.trimmed().left(1), "modalidade"},
                {137, 8, Data8, titulo.DataDocumento, "data de emissão"},
                {145, 2, Fixo, especie, "espécie"},
                {147, 1, Fixo, "0", "zero"},
                {148, 1, Fixo, "0", "zero"},
                {149, 2, Fixo, "02", "código"},
                {151, 3, Fixo, "070", "banco"},
                {154, 4, Alfa, convenio, "convênio"},
                {158, 30, Brancos},
                {188, 8, Data8, titulo.Vencimento(), "vencimento"},
                {196, 14, Valor, titulo.ValorDocumento(), "valor do título"},
                {210, 12, Num, comNossoNumero ? nossoNumero : CampoZeros(12), "nosso número"},
                {222, 2, Fixo, titulo.ValorMoraJuros > 0 ? "50" : "00", "código de juros"},
                {224, 14, Fixo, layout::Escalado(titulo.ValorMoraJuros, 14, "juros de mora"),
                 "juros de mora"},
                {238, 14, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {252, 2, Fixo, desconto ? "53" : "00", "código de desconto"},
                {254, 8, Data8, desconto ? titulo.DataDesconto : TDateTime(0), "data do desconto"},
                {262, 14, Valor, titulo.ValorDesconto, "valor do desconto"},
                {276, 2, Fixo, instrucoes.codigo1, "instrução 1"},
                {278, 2, Fixo, instrucoes.dias1, "dias da instrução 1"},
                {280, 2, Fixo, instrucoes.codigo2, "instrução 2"},
                {282, 2, Fixo, instrucoes.dias2, "dias da instrução 2"},
                {284, 5, Fixo,
                 layout::Escalado(
                     titulo.PercentualMulta > 0 ? PercentualMultaSobreDocumento(titulo) : 0, 5,
                     "percentual de multa"),
                 "percentual de multa"},
                {289, 40, Alfa, c.Nome, "nome do cedente"},
                {329, 72, Brancos},
            }));
}

void TFxBancoBRB::GerarRegistroTrailler400(QStringList&) {
    // The DCB file ends with its last detail: the header counts header and details.
}

void TFxBancoBRB::Recusar240() const {
    // The three CNAB 240 generators below have a return type but no return statement and rely on
    // this throwing on every call; running off their end would be undefined behaviour.
    throw EFxBoleto(QStringLiteral("A remessa CNAB 240 não está disponível para o banco %1: "
                                   "gere a remessa DCB (CNAB 400).")
                        .arg(fpNome));
}

QString TFxBancoBRB::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoBRB::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoBRB::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

TabelaBeneficiarioRetorno TFxBancoBRB::BeneficiarioRetorno(const QStringList& retorno) {
    // The width of the first line tells the two return formats apart. An empty file takes the 400
    // path.
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    return BeneficiarioSoDocumento400(retorno, QStringLiteral("BRB"));
}

void TFxBancoBRB::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    const LinhaRetorno header = Linha(retorno, 0);
    // Checked before the list is cleared, so a file refused here leaves the titles as they were.
    // Letter case is ignored.
    if (header.Copiar(3, 7).toUpper() != QLatin1String("RETORNO")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    boleto.DataArquivo = header.Data(95, 97, 99, 4);
    boleto.ListadeBoletos.Clear();
    // The file carries no beneficiary data: the bank is the only check of its origin.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        // The loop bounds leave out the first and last lines, so a file of fewer than three lines
        // yields no titles.
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoLido(linha, 109, 2));
        // Strictness depends on the type just read and must be set before the fields below,
        // because they are read under it.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        t->SetNossoNumero(linha.Copiar(71, 12));
        t->SeuNumero = linha.Copiar(93, 13);
        t->DataOcorrencia = linha.Data(111, 4);
        t->NumeroDocumento = linha.Copiar(129, 12);
        // On a line that isn't strict, a zero date is passed over without calling Data; a strict
        // line calls it regardless. The test v > 0 keeps a missing date from being stored as the
        // due date.
        if (linha.Inteiro(149, 8, 0) != 0 || linha.Estrita()) {
            const TDateTime v = linha.Data(149, 4);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(157, 13));
        t->ValorDespesaCobranca = linha.Valor(180, 13);
        t->ValorMoraJuros = linha.Valor(206, 13).ToDouble();
        t->ValorIOF = linha.Valor(219, 13);
        t->ValorAbatimento = linha.Valor(232, 13);
        t->ValorDesconto = linha.Valor(245, 13);
        t->ValorRecebido = linha.Valor(258, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorOutrosCreditos = linha.Valor(284, 13);
        if (linha.Inteiro(300, 8, 0) != 0 || linha.Estrita()) {
            t->DataBaixa = linha.Data(300, 4);
        }
    }
}

TFxTipoOcorrencia TFxBancoBRB::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoBRB::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoBRB::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // Answered before the lookup, because this type stands for the unlisted codes and has no row
    // in kRetorno that could lead to a text.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

}  // namespace banking
