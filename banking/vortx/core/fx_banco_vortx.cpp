// Vórtx layout: identity, nosso número and barcode digits, free field, printed fields, the
// remittance file name, the CNAB 400 remittance and return, and Inter's occurrence and reason
// tables.
#include "banking/vortx/core/fx_banco_vortx.h"

#include <QDir>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A number of the beneficiary or title as its digits without the zeros in front; an empty or
// non-numeric value is refused naming the field.
QString Normalizado(const QString& valor, const char* campo) {
    const QString texto = valor.trimmed();
    // Dropping the non-digits must change nothing, so "12-3" or "1 2" is refused and not quietly
    // read as 123 or 12.
    if (texto.isEmpty() || SomenteNumeros(texto) != texto) {
        throw EFxBoleto(QStringLiteral("O campo %1 deve ser um número: %2")
                            .arg(QString::fromUtf8(campo), valor));
    }
    // Zeros in front go before the width is applied, so "0001234" still fits a field of four
    // positions. A value of zeros alone would end up empty and is returned as "0".
    const QString digitos = SemZerosAEsquerda(texto);
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

// Looks for unaccented letters only. Punctuation passes: a document number "12/34" is accepted by
// GerarRegistroTransacao400 and goes into the record as 1234.
bool TemLetra(const QString& texto) {
    for (QChar ch : texto) {
        if ((ch >= QChar('a') && ch <= QChar('z')) || (ch >= QChar('A') && ch <= QChar('Z'))) {
            return true;
        }
    }
    return false;
}

// A part of a file name (prefix, account) that names no folder.
bool ParteDeNomeSegura(const QString& parte) {
    // The parts are joined into a path later on, so a separator or ".." could move the file out of
    // the remittance folder. ".." is refused anywhere in the text, even inside a longer word.
    return !parte.contains(QChar('/')) && !parte.contains(QChar('\\')) &&
           !parte.contains(QLatin1String(".."));
}

}  // namespace

// 310 is the bank number that each detail record also carries at positions 63 to 65.
TFxBancoVortx::TFxBancoVortx(TFxBanco* AOwner)
    : TFxBancoCobrancaInter(AOwner, "VORTX", 310, 7,
                            "CNAB240 não permitido para o layout deste banco.") {}

void RegistrarLayoutVortx() {
    // The registered function builds a new layout object for the bank that asks for it and hands
    // over its ownership.
    RegistrarLayout(cobBancoVortx,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoVortx>(dono); });
}

// Weights 9 down to 2, repeated from the right, make the remainder itself the digit, with no
// subtraction from 11. For "12" the sum is 2 x 9 + 1 x 8 = 26, and 26 mod 11 gives 4. The text
// must hold digits only, since each character is turned into a number by its distance from '0'; an
// empty text gives "0".
QString TFxBancoVortx::CalcularModulo11(const QString& digitos) {
    int soma = 0;
    int peso = 9;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += (digitos.at(i).unicode() - '0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    // A remainder of 10 has no single digit and shares "0" with the remainder 0.
    return resto == 0 || resto == 10 ? QStringLiteral("0") : QString::number(resto);
}

QString TFxBancoVortx::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Padding to 11 positions does not alter the digit, because the weights start at the right and
    // zeros add nothing: 12 and 00000000012 both give 4.
    return CalcularModulo11(
        CampoNumerico(Normalizado(titulo.NossoNumero(), "nosso número"), 11, "nosso número"));
}

QString TFxBancoVortx::CalcularDVCodigoBarras(const QString& codigoBarras) {
    // A barcode may not carry 0 as its general check digit, so the remainders 0 and 10, both "0"
    // in CalcularModulo11, become 1.
    const QString digito = CalcularModulo11(codigoBarras);
    return digito == QLatin1String("0") ? QStringLiteral("1") : digito;
}

QString TFxBancoVortx::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The parts must add up to the 25 positions of the free field: 4 + 10 + 11. The account and
    // its digit are joined before the zeros go in front, so account 12345 with digit 6 takes its
    // place as 0000123456. An empty agency, account or number is refused by Normalizado.
    return CampoNumerico(Normalizado(c.Agencia(), "agência"), 4, "agência do código de barras") +
           CampoNumerico(Normalizado(c.Conta() + c.ContaDigito.trimmed(), "conta e dígito"), 10,
                         "conta do código de barras") +
           CampoNumerico(Normalizado(titulo.NossoNumero(), "nosso número"), 11,
                         "nosso número do código de barras");
}

QString TFxBancoVortx::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // The number is printed as the title holds it, while its digit comes from the normalized
    // number.
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoVortx::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    const QString codigo = c.CodigoCedente.trimmed();
    // The last character of the beneficiary code is printed as its digit: agency 1 with code
    // 1234567 gives "0001/123456-7".
    return CampoNumerico(Normalizado(c.Agencia(), "agência"), 4, "agência") + QChar('/') +
           codigo.left(codigo.size() - 1) + QChar('-') + codigo.right(1);
}

// Gives the number and digit for positions 71 to 82. If the bank issues the slip and the title has
// no number, both go as zeros, for the bank to number it. If a number is present it is sent with
// its own digit, whoever issues the slip.
TFxNossoNumeroRemessa TFxBancoVortx::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    if (Cedente().ResponEmissao == tbBancoEmite && digitos.toLongLong() == 0) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    // The beneficiary issues the slip: the number is its own (a title holds an unset one as
    // zeros).
    if (digitos.toLongLong() == 0) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número (posições 71 a 81) deve ser "
                           "informado quando o beneficiário emite o boleto."));
    }
    return {CampoNumerico(Normalizado(titulo.NossoNumero(), "nosso número"), 11, "nosso número"),
            CalcularDigitoVerificador(titulo)};
}

QString TFxBancoVortx::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    // A name set by the caller is taken as it stands within the remittance folder; the prefix,
    // date and sequence below are then not used.
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
    }
    const QString prefixo =
        boleto.PrefixArqRemessa.isEmpty() ? QStringLiteral("CVX") : boleto.PrefixArqRemessa;
    // The account becomes part of the file name, so it passes the same test as the prefix.
    const QString conta = Cedente().Conta().trimmed();
    if (!ParteDeNomeSegura(prefixo) || !ParteDeNomeSegura(conta)) {
        throw EFxBoleto(QStringLiteral("O nome do arquivo de remessa não pode conter pastas: %1%2")
                            .arg(prefixo, conta));
    }
    // Prefix, six digits of the date and nine characters of the account: account 1234567 goes in
    // as 001234567, and of a longer one the first nine characters are kept.
    const QString base = prefixo +
                         FormatarDataCnab(platform::base::DateTimeToTDateTime(boleto.Agora()),
                                          QStringLiteral("ddmmyy")) +
                         conta.rightJustified(9, QChar('0')).left(9);
    // The sequence runs from 1 to 99 in two digits and tells apart files with the same prefix, day
    // and account. The extension keeps test files apart from production ones.
    return PrimeiroNomeLivreRemessa(
        base, 1, 99, 2, boleto.Homologacao ? QStringLiteral(".TST") : QStringLiteral(".REM"));
}

void TFxBancoVortx::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // The counters start again with each file, before its first detail is written.
    ReiniciarContadores();
    remessa.append(HeaderInter400(
        numeroRemessa, {27, 20, TipoCampoCnab::Num, Cedente().CodigoTransmissao.trimmed(),
                        "código de transmissão"}));
}

// Checks the title and then appends its single record of 400 positions. The record is built in
// full before append runs, so a title refused by a check or by a field leaves the list as it was.
void TFxBancoVortx::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // Every record goes as an entry ("01"): another command would reach the bank as one.
    if (titulo.OcorrenciaOriginal.Tipo != toRemessaRegistrar) {
        throw EFxBoleto(QStringLiteral("O banco Vórtx não aceita a ocorrência de remessa %1: "
                                       "apenas entrada.")
                            .arg(NomeTipoOcorrencia(titulo.OcorrenciaOriginal.Tipo)));
    }
    // Positions 111 to 120 take digits only and the other characters are dropped further down;
    // without this test "A12" would go out as document 12.
    if (TemLetra(titulo.NumeroDocumento)) {
        throw EFxBoleto(QStringLiteral(
            "Para o banco Vórtx o campo Número documento pode conter apenas números"));
    }
    // Only a title with interest needs its kind.
    if (titulo.ValorMoraJuros > 0 && titulo.CodigoMoraJuros != cjValorDia) {
        throw EFxBoleto(
            QStringLiteral("Para o banco Vórtx os tipos aceitos para a propriedade "
                           "\"CodigoMoraJuros\" são: [cjValorDia]."));
    }
    // A date of zero or less counts as not set. The opposite case is harmless: without a discount
    // the record gets an empty date, whatever DataDesconto holds.
    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto <= 0) {
        throw EFxBoleto(
            QStringLiteral("Para o banco Vórtx informe a propriedade \"DataDesconto\" "
                           "quando o \"ValorDesconto\" for maior que zero."));
    }
    // The record writes "01" for a person and "02" for anything else, so another kind has to stop
    // here or it would go out as a company.
    if (sacado.TipoPessoa != pFisica && sacado.TipoPessoa != pJuridica) {
        throw EFxBoleto(
            QStringLiteral("Para o banco Vórtx os tipos aceitos para a propriedade "
                           "\"Sacado.Pessoa\" são: [pFisica, pJuridica]."));
    }
    const QString especie = titulo.EspecieDoc.trimmed();
    // DM and DS are translated to 01 and 12. Another text of exactly two characters, such as "05",
    // is taken as the code itself, and any other length is refused.
    QString especieCodigo = especie;
    if (especie == QLatin1String("DM")) {
        especieCodigo = QStringLiteral("01");
    } else if (especie == QLatin1String("DS")) {
        especieCodigo = QStringLiteral("12");
    } else if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) não "
                                       "aceita a espécie %1.")
                            .arg(titulo.EspecieDoc));
    }
    // The fine field holds a rate: a fixed amount goes as its share of the document.
    const bool multa = titulo.PercentualMulta > 0;
    const QString mensagem = titulo.Mensagem.join(QChar(' '));
    // The city is brought to exactly 10 characters so that the state always starts at position
    // 345. The text is converted before it is cut, so the 10 are counted on what the record will
    // hold: "Osasco" gets four spaces before "SP".
    const QString cidade =
        TextoRemessa(sacado.Cidade).left(10).trimmed().leftJustified(10, QChar(' '));
    using enum TipoCampoCnab;
    // Each entry gives the start, the size, the kind, the value and the name used in messages. The
    // entries follow one another without gaps, each starting where the one before ends, and the
    // last fills 395 to 400; a change of one size moves all that follow. The sequence number is
    // the size of the list plus one, so with only the header in it the first detail is 2, which
    // requires one list item per record.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 3, Fixo, "100", "tipo de registro"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                {18, 7, Num, Normalizado(titulo.Carteira(), "carteira"), "carteira"},
                {25, 5, Num, Normalizado(c.Agencia(), "agência"), "agência"},
                {30, 1, Num,
                 c.AgenciaDigito.trimmed().isEmpty() ? QStringLiteral("0")
                                                     : c.AgenciaDigito.trimmed().left(1),
                 "dígito da agência"},
                {31, 7, Num, Normalizado(c.Conta(), "conta"), "conta"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 3, Fixo, "310", "banco"},
                {66, 1, Fixo, multa ? "2" : "0", "código da multa"},
                {67, 4, Fixo,
                 layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 4,
                                  "percentual de multa"),
                 "percentual de multa"},
                {71, 11, Fixo, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {83, 10, Brancos},
                {93, 1, Fixo, c.ResponEmissao == tbCliEmite ? "2" : "1", "emissão"},
                {94, 15, Brancos},
                {109, 2, Fixo, "01", "código de ocorrência"},
                {111, 10, Num, SomenteNumeros(titulo.NumeroDocumento), "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},
                {148, 2, Alfa, especieCodigo, "espécie"},
                {150, 1, Fixo, "A", "aceite"},
                {151, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                 "data de emissão"},
                {157, 2, Num, titulo.Instrucao1.trimmed(), "primeira instrução"},
                {159, 2, Num, titulo.Instrucao2.trimmed(), "segunda instrução"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6,
                 titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0),
                 "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {275, 40, Alfa,
                 sacado.Logradouro.trimmed() + QChar(' ') + sacado.Numero.trimmed() + QChar(' ') +
                     sacado.Complemento.trimmed(),
                 "endereço do pagador"},
                {315, 12, Alfa, mensagem, "mensagem"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {335, 60, Alfa, cidade + sacado.UF.trimmed(), "cidade e UF do pagador"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoVortx::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Lists what the file must agree with before its titles are taken: the shared comparisons of a 400
// detail, then the agency (26 to 29) and account (31 to 37) of each detail line.
TabelaBeneficiarioRetorno TFxBancoVortx::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    // Only the digits are compared, so a mask in the registered agency or account makes no
    // difference.
    const QString agencia = SomenteNumeros(Cedente().Agencia());
    const QString conta = SomenteNumeros(Cedente().Conta());
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    // Each detail names the account: a file of details of several accounts is refused at the
    // first detail of another one.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        if (retorno[i].startsWith(QChar('1'))) {
            t.campos.push_back({I::Agencia, i, 26, 4, agencia});
            t.campos.push_back({I::Conta, i, 31, 7, conta});
        }
    }
    t.Ausente(I::Convenio,
              QStringLiteral("o código do beneficiário da Vórtx é a conta (31-37 do detalhe)"));
    return t;
}

// Takes the file data from the header, then fills one title from each detail through the function
// given to LerTitulosRetorno400. The bank is checked first, so a file of another bank changes
// neither the file number nor the date.
void TFxBancoVortx::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    ConferirBancoRetorno400(boleto, header, fpNumero, fpNome);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // A header date of zeros is kept as an unset date and not handed to the date conversion.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // Only on request does the file replace the beneficiary. The code and the account come
            // from the same positions, 31 to 37, because for this bank the account is the
            // beneficiary code; the name exists only in the header.
            if (boleto.LeCedenteRetorno) {
                c.CodigoCedente = linha.Copiar(31, 7);
                c.Nome = header.Aparado(47, 30);
                c.SetAgencia(linha.Copiar(26, 4));
                c.SetConta(linha.Copiar(31, 7));
                titulo.SetCarteira(linha.Copiar(22, 3));
            }
            titulo.SeuNumero = linha.Copiar(38, 25);
            const int codigo = CodigoNumerico(linha.Copiar(109, 2), 0);
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
            // A liquidation, or any line with a paid amount, reports money and is read strictly.
            // This has to come before the dates and amounts below, which are read under the mode
            // set here.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(254, 13, 0) != 0);
            const QString nossoNumero = linha.Copiar(71, 11);
            // Blanks count as non-numeric too, and the line is refused whether or not it is
            // strict.
            if (SomenteNumeros(nossoNumero) != nossoNumero) {
                linha.Falhar(71, 11, QStringLiteral("nosso número não numérico"));
            }
            titulo.SetNossoNumero(nossoNumero);
            titulo.NumeroDocumento = linha.Copiar(117, 10);
            // Reasons are read for these four codes only; for other occurrences both reason lists
            // get nothing from this line.
            if (codigo == 3 || codigo == 24 || codigo == 27 || codigo == 32) {
                // Five pairs, from 319-320 to 327-328. An empty or "00" pair is skipped without
                // ending the loop, so a reason in a later pair is still found: "00", "16", "00"
                // yields 16 alone.
                for (int pos = 319; pos <= 327; pos += 2) {
                    const QString motivo = linha.Copiar(pos, 2);
                    if (motivo == QLatin1String("00") || motivo.trimmed().isEmpty()) {
                        continue;
                    }
                    // Code and text are appended together, so that the same index in both lists
                    // speaks of the same reason.
                    titulo.MotivoRejeicaoComando.append(motivo);
                    titulo.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                        titulo.OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
                }
            }
            // On a strict line the date is converted even when it reads as zero, so a liquidation
            // without its date is not passed over in silence.
            if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
                titulo.DataOcorrencia = linha.Data(111, 2);
            }
            const QString especie = linha.Copiar(174, 2);
            // A blank kind is taken as DM, the same text the remittance accepts; otherwise the two
            // characters are kept as they came.
            titulo.EspecieDoc = especie.trimmed().isEmpty() ? QStringLiteral("DM") : especie;
            LerVencimentoRetorno400(linha, titulo, false);
            titulo.SetValorDocumento(linha.Valor(153, 13));
            titulo.ValorDesconto = linha.Valor(241, 13);
            titulo.ValorRecebido = linha.Valor(254, 13);
            titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
            // Zeros mean that no credit is reported, and the title's credit date is then left
            // untouched, on strict lines as well.
            if (linha.Inteiro(296, 6, 0) > 0) {
                titulo.DataCredito = linha.Data(296, 2);
            }
        });
}

}  // namespace banking
