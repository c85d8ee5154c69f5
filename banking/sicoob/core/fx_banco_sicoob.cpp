/*
 * Writes CNAB 400 remittances for Sicoob, reads CNAB 400 returns and builds the barcode and the
 * printed nosso número. Much of it depends on fpLayoutVersaoArquivo, which works as a mode: with
 * 810 the nosso número is used as stored and no check digit is calculated, with other values the
 * digit is worked out from agency, beneficiary code and number. In a remittance the header comes
 * first because it resets the counters, and the detail records then number themselves by the lines
 * already in the list. A return goes the other way, from fixed columns into new titles on the
 * boleto, with the mode switched briefly while a number is stored.
 */
#include "banking/sicoob/core/fx_banco_sicoob.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// Empty, non-numeric or overflowing text counts as 0. A carteira that is not a number therefore
// gets the default length in CalcularTamMaximoNossoNumero instead of an error.
qint64 InteiroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The number without the zeros in front, at least one character.
QString SemZeros(const QString& numero) {
    QString n = SemZerosAEsquerda(numero.trimmed());
    return n.isEmpty() ? QStringLiteral("0") : n;
}

// The comparison is exact after trimming: "DM " gives 01, while "dm" or an empty species ends in
// the exception below.
QString Especie400(const QString& especie) {
    struct Linha {
        const char* sigla;
        const char* codigo;
    };
    static const Linha kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},
                                      {"CS", "04"}, {"ND", "11"}, {"DS", "12"}};
    const QString e = especie.trimmed();
    for (const Linha& l : kEspecies) {
        if (e == QLatin1String(l.sigla)) {
            return QString::fromLatin1(l.codigo);
        }
    }
    // The field is the bank's code: letters there would be another thing than the species.
    throw EFxBoleto(
        QStringLiteral("O campo espécie do título (posições 148 a 149) não tem código para \"%1\".")
            .arg(e));
}

}  // namespace

TFxBancoSicoob::TFxBancoSicoob(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    DefinirIdentidade(756, 0, "SICOOB");
    DefinirTamanhos(9, -1, 12, 1);
    fpCodigosMoraAceitos = QStringLiteral("0123");
    // The normal mode, in which the check digit is calculated apart from the number. The values
    // 810 and -81, tested further down, change the length of the number or the digits that enter
    // the calculation.
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

// Both collection types share one factory, so choosing either of them builds the same class. The
// factory hands over a new object on each call, tied to the TFxBanco that asked for it.
void RegistrarLayoutSicoob() {
    auto fabrica = [](TFxBanco* dono) { return std::make_unique<TFxBancoSicoob>(dono); };
    RegistrarLayout(cobBancoob, fabrica);
    RegistrarLayout(cobBancoSicoob, fabrica);
}

// The CNAB 400 header calls this first, so a second remittance from the same object does not carry
// on the record number or the total of the one before.
void TFxBancoSicoob::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    FNumeroSequencialRegistroNoLote = 0;
    fpValorTotalDocs = Currency();
}

// Gives 7 for carteiras 1 to 5, or 8 in mode 810, then 9 for carteira 9 and 7 for the rest, an
// empty one included. It is more than a query: the result is also stored in
// fpTamanhoMaximoNossoNum, so a call for one title changes the limit that the bank object holds
// afterwards.
int TFxBancoSicoob::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                                 const QString&) {
    const qint64 c = InteiroOuZero(carteira);
    int tamanho = 7;
    if (c >= 1 && c <= 5) {
        tamanho = fpLayoutVersaoArquivo == 810 ? 8 : 7;
    } else if (c == 9) {
        tamanho = 9;
    }
    fpTamanhoMaximoNossoNum = tamanho;
    return tamanho;
}

// Joins the agency in 4 digits, the beneficiary code in 10 and the number in at least 7, then
// weights them 3, 1, 9, 7 in turn from the left. Mode 810 returns an empty string, which lets
// callers append the result without testing the mode.
QString TFxBancoSicoob::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    if (fpLayoutVersaoArquivo == 810) {
        return {};
    }
    // Dropping the zeros first makes 123 and 000000123 give the same digit. rightJustified pads
    // but does not cut, so a nine-digit number of carteira 9 enters whole. Mode -81 takes just the
    // first six characters, with a zero in front.
    const QString numero = fpLayoutVersaoArquivo == -81
                               ? titulo.NossoNumero().left(6).rightJustified(7, QChar('0'))
                               : SemZeros(titulo.NossoNumero()).rightJustified(7, QChar('0'));
    const TFxCedente& c = Cedente();
    const QString texto = c.Agencia().rightJustified(4, QChar('0')) +
                          c.CodigoCedente.rightJustified(10, QChar('0')) + numero;
    static const int kPesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        soma += texto.at(i).digitValue() * kPesos[i % 4];
    }
    // Agency 0001, code 1 and number 21 give 1*7 + 1*1 + 2*7 + 1*3 = 25; 25 mod 11 is 3, and the
    // digit is 8. Remainders 0 and 1 would give 11 and 10, which do not fit in one character and
    // become 0.
    const int digito = 11 - soma % 11;
    return QString::number(digito > 9 ? 0 : digito);
}

// Number 123 in carteira 1 prints as 0000123, a hyphen and the check digit; in carteira 9 it is
// padded to nine. In mode 810 the stored number is printed unchanged, as there is no separate
// digit to add.
QString TFxBancoSicoob::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    if (fpLayoutVersaoArquivo == 810) {
        return titulo.NossoNumero();
    }
    const int tamanho = CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {});
    return SemZeros(titulo.NossoNumero()).rightJustified(tamanho, QChar('0')) + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// The last character of the beneficiary code is taken as its digit: agency 4321 with code 98765
// prints as 4321/9876-5.
QString TFxBancoSicoob::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('/') + c.CodigoCedente.left(c.CodigoCedente.size() - 1) +
           QChar('-') + c.CodigoCedente.right(1);
}

// Puts together the 43 digits around the check digit and then inserts it, for 44 in all. The last
// 20 digits depend on the carteira: 1 and 3 share one arrangement and 9 has its own.
QString TFxBancoSicoob::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString carteira = titulo.Carteira();
    // The comparison is on text, so the carteira must be exactly one of these characters; "01"
    // would be refused.
    if (carteira != QLatin1String("1") && carteira != QLatin1String("3") &&
        carteira != QLatin1String("9")) {
        throw EFxBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."));
    }
    // In mode 810 the second part is empty, so the stored number goes in alone.
    const QString nn = SemZeros(titulo.NossoNumero()) + CalcularDigitoVerificador(titulo);
    QString final20;
    if (carteira != QLatin1String("9")) {
        // The widths 2, 7, 8 and 3 add up to 20. A title without an instalment number, Parcela 0,
        // is written as 001.
        final20 = layout::Num(c.Modalidade.trimmed(), 2, "modalidade") +
                  layout::Num(c.CodigoCedente.trimmed(), 7, "código do cedente") +
                  layout::Num(nn.left(8), 8, "nosso número") +
                  layout::Num(std::max(titulo.Parcela, 1), 3, "parcela");
    } else {
        // Carteira 9 takes the transmission code and falls back on the beneficiary code when there
        // is none. The widths 9, 9 and 2 again give 20, with the modality at the end this time.
        const QString codigo =
            c.CodigoTransmissao.isEmpty() ? c.CodigoCedente : c.CodigoTransmissao;
        final20 = layout::Num(codigo.trimmed(), 9, "código do cedente") +
                  layout::Num(nn.left(9), 9, "nosso número") +
                  layout::Num(c.Modalidade.trimmed(), 2, "modalidade");
    }
    // Bank 3, currency 1, due date factor 4, amount 10, carteira 1, agency 4 and the final 20 make
    // 43 digits. The order matters, because the check digit is calculated over this text.
    const QString texto = layout::Num(fpNumero, 3, "número do banco") + QChar('9') +
                          MontarFatorVencimento(titulo.Vencimento()) +
                          layout::Valor(titulo.ValorDocumento(), 10, "valor do documento") +
                          carteira.left(1) +
                          layout::Num(SomenteNumeros(c.Agencia()), 4, "agência") + final20;
    // The check digit is the fifth character, right after the bank and the currency.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

void TFxBancoSicoob::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // Must come before the records: the counters belong to the object and would otherwise still
    // hold the values of an earlier file.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // An entry gives the first column, the width, the kind of field, the value and a name. Columns
    // count from 1 and the entries follow one another without gaps: the blanks from 108 run for
    // 287 columns up to 394, and the sequence number closes the record at 400. A changed width has
    // to be made up in a neighbouring entry. The sequence is fixed at 000001, so the list has to
    // be empty at this point.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 8, Alfa, QStringLiteral("COBRANÇA"), "serviço"},
                           {20, 7, Brancos},
                           {27, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                           {31, 1, Num, c.AgenciaDigito.trimmed(), "dígito da agência"},
                           {32, 9, Num, c.CodigoCedente.trimmed(), "código do cedente"},
                           {41, 6, Brancos},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 18, Alfa, QStringLiteral("756BANCOOBCED"), "banco"},
                           {95, 6, Fixo, FxBoleto().Agora().toString(QStringLiteral("ddMMyy")),
                            "data de gravação"},
                           {101, 7, Num, numeroRemessa, "número da remessa"},
                           {108, 287, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Turns one title into one 400-column record without changing the title. The values are worked out
// before the append, so a title refused by the carteira test or by Especie400 adds no line to the
// remittance.
void TFxBancoSicoob::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    if (titulo.Carteira().isEmpty()) {
        throw EFxBoleto(QStringLiteral("Carteira Inválida.\r\n"));
    }
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // Written right after the nosso número in the 12 columns from 63. In mode 810 it is empty and
    // the number stands there alone.
    const QString digito = CalcularDigitoVerificador(titulo);
    // The lines are trimmed and joined without a separator, because the record has a single
    // message field of 40 columns.
    QString mensagem;
    for (const QString& linha : titulo.Mensagem) {
        mensagem += linha.trimmed();
    }
    // Anything that is neither a person nor a company is written as 99.
    const QString tipoPagador = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                                : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                                 : QStringLiteral("99");
    using enum TipoCampoCnab;
    // The entries cover columns 1 to 400 without a gap, so a new field has to take its columns
    // from a neighbour. The agency and its digit appear twice, at 18 and again at 143 as the
    // collecting agency. The fine goes out as a rate on the document's amount, worked out by
    // PercentualMultaSobreDocumento. The sequence number at the end reads remessa.size() before
    // this record is added: with just the header in the list, the first title gets 2.
    remessa.append(
        Registro(400, QStringLiteral("detalhe CNAB 400"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pJuridica ? "02" : "01",
                 "tipo de inscrição do cedente"},
                {4, 14, Inscricao, Documento(c.CNPJCPF()), "CNPJ/CPF do cedente"},
                {18, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                {22, 1, Num, c.AgenciaDigito.trimmed(), "dígito da agência"},
                {23, 8, Num, SomenteNumeros(c.Conta()).right(8), "conta"},
                {31, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
                {32, 6, Zeros},
                {38, 25, Alfa, titulo.SeuNumero.trimmed(), "uso da empresa"},
                {63, 12, Num, titulo.NossoNumero() + digito, "nosso número"},
                {75, 2, Num, std::max(titulo.Parcela, 1), "parcela"},
                {77, 2, Zeros},
                {79, 7, Brancos},
                {86, 3, Zeros},
                {89, 1, Zeros},
                {90, 5, Zeros},
                {95, 1, Zeros},
                {96, 6, Zeros},
                {102, 4, Brancos},
                {106, 1, Fixo, c.ResponEmissao == tbCliEmite ? "2" : "1", "emissão do boleto"},
                {107, 2, Num, c.Modalidade.trimmed(), "modalidade"},
                {109, 2, Fixo, CodigoMovimento400(titulo.OcorrenciaOriginal.Tipo),
                 "código da ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento.trimmed(), "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Num, fpNumero, "banco cobrador"},
                {143, 4, Num, SomenteNumeros(c.Agencia()), "agência cobradora"},
                {147, 1, Num, c.AgenciaDigito.trimmed(), "dígito da agência cobradora"},
                {148, 2, Fixo, Especie400(titulo.EspecieDoc), "espécie do título"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "1" : "0", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Num, titulo.Instrucao1.trimmed(), "primeira instrução"},
                {159, 2, Num, titulo.Instrucao2.trimmed(), "segunda instrução"},
                {161, 6, Fixo, CampoEscalado(titulo.ValorMoraJuros, 4, 6, QStringLiteral("juros")),
                 "taxa de juros"},
                {167, 6, Fixo,
                 CampoEscalado(PercentualMultaSobreDocumento(titulo), 4, 6,
                               QStringLiteral("multa")),
                 "taxa de multa"},
                {173, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1",
                 "distribuição do boleto"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 1, Fixo, "9", "moeda"},
                {194, 12, Zeros},
                {206, 13, Zeros},
                {219, 2, Fixo, tipoPagador, "tipo de inscrição do sacado"},
                {221, 14, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 37, Alfa, sacado.Logradouro + QChar(' ') + sacado.Numero,
                 "endereço do sacado"},
                {312, 15, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 40, Alfa, mensagem, "mensagem"},
                {392, 2, Num, titulo.DiasDeProtesto, "dias de protesto"},
                {394, 1, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

// Left to the shared simple trailer, as this layout has no totals of its own to add. It has to be
// the last call for the file.
void TFxBancoSicoob::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Stores the eight-character number when the complete one is wanted or mode 810 is on, otherwise
// the seven-character one. The mode is set to match before SetNossoNumero, because the length that
// CalcularTamMaximoNossoNumero allows carteiras 1 to 5 depends on it. The carteira must already be
// on the title.
void TFxBancoSicoob::AtribuirNossoNumeroRetorno(TFxTitulo& titulo, const QString& oito,
                                                const QString& sete) {
    // Holds a reference to the mode and a copy of its value. The destructor puts the value back
    // when the method ends, also when SetNossoNumero throws, so one title cannot change the mode
    // for the next.
    struct Versao {
        int& alvo;
        int valor;
        ~Versao() { alvo = valor; }
    } versao{fpLayoutVersaoArquivo, fpLayoutVersaoArquivo};
    // Worked out before the next line overwrites the mode that it tests.
    const bool completo = FxBoleto().LerNossoNumeroCompleto || fpLayoutVersaoArquivo == 810;
    fpLayoutVersaoArquivo = completo ? 810 : 81;
    titulo.SetNossoNumero(completo ? oito : sete);
}

// Lists which columns of a return must agree with the configured beneficiary, and with what value.
// The length of the first line tells CNAB 240 from CNAB 400.
TabelaBeneficiarioRetorno TFxBancoSicoob::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    // The order of the tests matters: an empty return takes this branch without retorno[0] being
    // read.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        // CNAB 240: the batch header's CNPJ (20-33) or CPF (23-33), as the beneficiary is a
        // company or a person, then the file header's agency (53-57) and account with its
        // digit (59-71), in the bank's words and compared even when the file leaves them blank;
        // then the file header's CNPJ/CPF and agreement.
        TabelaBeneficiarioRetorno arquivo = TFxBancoClass::BeneficiarioRetorno(retorno);
        const bool juridica = c.TipoInscricao() == pJuridica;
        TabelaBeneficiarioRetorno t;
        t.campos = {
            {I::Documento, 1, juridica ? 20 : 23, juridica ? 14 : 11, Documento(c.CNPJCPF()),
             QStringLiteral("CNPJ\\CPF do arquivo inválido"), 0, 0, false, true},
            {I::Agencia, 0, 53, 5, SomenteNumeros(c.Agencia()),
             QStringLiteral("Agencia do arquivo %1 inválida, config %2"), 0, 0, false, true},
            // The refusal names the file's account without its digit.
            {I::Conta, 0, 59, 12, SomenteNumeros(c.Conta()) + c.ContaDigito,
             QStringLiteral("Conta do arquivo %1 inválida, config %2"), 71, 1, true, true}};
        // From the base class just the document and agreement checks are kept. Its agency and
        // account entries are left out because the ones above replace them, and the kept ones come
        // after the bank's own.
        for (const CampoBeneficiario& campo : arquivo.campos) {
            if (campo.item == I::Documento || campo.item == I::Convenio) {
                t.campos.push_back(campo);
            }
        }
        return t;
    }
    TabelaBeneficiarioRetorno t;
    // The second value is the line, counted from 0: the agreement is read from the file header,
    // the other three from the first record after it.
    t.campos = {{I::Documento, 1, 4, 14, Documento(c.CNPJCPF())},
                {I::Agencia, 1, 18, 4, SomenteNumeros(c.Agencia())},
                {I::Convenio, 0, 32, 9, c.CodigoCedente},
                {I::Conta, 1, 23, 8, SomenteNumeros(c.Conta())}};
    // A Bradesco/SICOOB file, which this type also reads, leaves code, agency and account blank.
    t.SemCamposEmBranco(retorno);
    return t;
}

// Checks the header, takes the file's date and number, updates the beneficiary if asked to, and
// then makes one title per detail record. The order inside the loop matters: the occurrence
// decides how strictly amounts are read, and the carteira has to be set before the nosso número.
void TFxBancoSicoob::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (header.Copiar(1, 9) != QLatin1String("02RETORNO")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    // The beneficiary code is written with its digit (32-40).
    const QString codigo = header.Aparado(32, 9);
    const QString documento = primeiro.Aparado(4, 14);
    const QString agencia = primeiro.Aparado(18, 4);
    const QString conta = primeiro.Aparado(23, 8);
    boleto.DataArquivo = header.Data(95, 2);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    // Comes from the first record after the header, so one date stands for the whole file; the
    // titles get their own credit dates in the loop.
    boleto.DataCreditoLanc = primeiro.Data(111, 2);

    // Without LeCedenteRetorno the document, branch, code and account are compared through the
    // layout's table.
    if (boleto.LeCedenteRetorno) {
        c.CodigoCedente = codigo;
        c.Nome = header.Aparado(47, 30);
        // Just code 11 means a person. Other values, and a field that reads as 0, make the
        // beneficiary a company.
        c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 11 ? pFisica : pJuridica);
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = primeiro.Aparado(22, 1);
        c.SetConta(conta);
        c.ContaDigito = primeiro.Aparado(31, 1);
    }

    // Cleared after the header test, so a file refused there does not cost the boleto the titles
    // it already had.
    boleto.ListadeBoletos.Clear();
    // The first and the last line are header and trailer and are left out. Among the rest, just
    // records of type 1 become titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        t->OcorrenciaOriginal.Tipo =
            CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
        // Has to come before the dates and amounts are read. For settlements reading is strict,
        // for other occurrences it is not, and the setting lives on this line's own object, so it
        // does not reach the next record.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        LerDatasEValoresDetalhe400(linha, *t);
        // Read after the shared reader, so these columns have the last word on a field that both
        // fill.
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->SetCarteira(linha.Copiar(107, 2));
        // Both versions start at column 67: 12345678 there is stored whole, or as 1234567 without
        // its last character.
        AtribuirNossoNumeroRetorno(*t, linha.Copiar(67, 8), linha.Copiar(67, 7));
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // A blank or zero credit date is no date, and DataCredito is then left as the new title
        // had it.
        if (linha.Inteiro(176, 6, 0) > 0) {
            t->DataCredito = linha.Data(176, 2);
        }
    }
}

}  // namespace banking
