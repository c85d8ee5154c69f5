// Banco do Brasil/SICOOB layout: identity, the composed nosso número and its digit, barcode,
// printed fields, the CNAB 240 remittance (header, segments P and Q, trailer) and return.
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// The 7, 8 and 2 match widths written out again below: the number in MontarCampoNossoNumero, the
// account in MontarCampoCodigoCedente and the carteira in MontarCodigoBarras. Change them
// together.
TFxBancoBrasilSicoob::TFxBancoBrasilSicoob(TFxBanco* AOwner) : TFxBancoSegmentos240(AOwner) {
    DefinirIdentidade(1, 9, "Banco do Brasil", 756);
    DefinirTamanhos(7, 4, 8, 2);
}

void RegistrarLayoutBrasilSicoob() {
    RegistrarLayoutDe<TFxBancoBrasilSicoob>(cobBancoDoBrasilSICOOB);
}

// The counters belong to one remittance file. GerarRegistroHeader240 calls this,
// GerarRegistroTransacao240 adds to them and GerarRegistroTrailler240 writes them out. Without the
// reset a second file from the same object would continue the sequence and the total of the first.
void TFxBancoBrasilSicoob::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fRegistros = 0;
    fTitulos = 0;
    fValorTotal = Currency();
}

// Convênio 1234567 and number 345 give 0001234567 followed by 0000345, that is 00012345670000345.
// The check digit, the barcode and segment P all take these 17 digits from here, so a change of
// width moves all three. Punctuation is dropped from the convênio only.
QString TFxBancoBrasilSicoob::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(SomenteNumeros(Cedente().Convenio), 10, "convênio") +
           CampoNumerico(titulo.NossoNumero(), 7, "nosso número");
}

// For 00012345670000345 the products are 5x9, 4x8, 3x7, then after four zeros 7x2, 6x9, 5x8, 4x7,
// 3x6, 2x5 and 1x4. They add up to 266, the remainder by 11 is 2 and so is the digit. The sum
// counts on the base holding digits only.
QString TFxBancoBrasilSicoob::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Weights 9 down to 2 from the rightmost digit, then 9 again; the digit is the remainder.
    const QString base = MontarCampoNossoNumero(titulo);
    int soma = 0;
    int peso = 9;
    for (int i = static_cast<int>(base.size()) - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int r = soma % 11;
    // The digit has one column, so remainder 10 is written as 0 and shares it with remainder 0.
    return r == 10 ? QStringLiteral("0") : QString::number(r);
}

// The account goes through a number first, which drops its leading zeros, and is then filled to 8
// again: 0000012345 becomes 00012345. An account stored with extra zeros therefore still fits.
QString TFxBancoBrasilSicoob::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') +
           CampoNumerico(QString::number(CodigoNumerico(c.Conta(), 0)), 8, "conta") + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoBrasilSicoob::MontarCodigoBarras(const TFxTitulo& titulo) {
    // The convênio zero-filled to 10, so that a 7-digit one keeps the free field whole.
    const QString texto = QStringLiteral("0019") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          QStringLiteral("000000") + MontarCampoNossoNumero(titulo) +
                          CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira");
    // The text has 4 + 4 + 10 + 6 + 17 + 2 = 43 digits. The check digit is worked out over all of
    // them and only then inserted as the fifth, which makes the 44 of a barcode.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// Takes the letters or the code itself, so DM and 02 both give 02. Spaces around the text are
// ignored but case is not: dm is refused. An unlisted kind raises an error, so no default kind
// gets into the file.
QString TFxBancoBrasilSicoob::DefineEspecieDoc(const TFxTitulo& titulo) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "02"}, {"LC", "07"}, {"RC", "17"}, {"NP", "12"},
                     {"NS", "20"}, {"ND", "19"}, {"DS", "04"}};
    const QString especie = titulo.EspecieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla) || especie == QLatin1String(e.codigo)) {
            return QLatin1String(e.codigo);
        }
    }
    throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 59 a 60 do segmento P) "
                                   "não tem código para \"%1\".")
                        .arg(especie));
}

// Any kind other than pFisica is written as 02; unlike the guarantor's, the payer's code has no
// value for other kinds.
QString TFxBancoBrasilSicoob::CodigoTipoPagador(const TFxTitulo& titulo) {
    return titulo.Sacado.TipoPessoa == pFisica ? QStringLiteral("01") : QStringLiteral("02");
}

QString TFxBancoBrasilSicoob::CodigoTipoAvalista(const TFxTitulo& titulo) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    // Without the guarantor's document there is no kind to give.
    if (a.CNPJCPF.trimmed().isEmpty()) {
        return QStringLiteral("00");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("09");
    }
}

// The fine wins: with a fine of 2 percent and interest of 0.05 the answer is 3.
// GerarRegistroTransacao240 chooses the amount by this answer, so a new code here needs its amount
// there.
QString TFxBancoBrasilSicoob::CodigoMoraJurosRemessa(const TFxTitulo& titulo) {
    // The one charge the record carries: "3" a fine, "2" interest, "1" none.
    if (titulo.PercentualMulta > 0) {
        return QStringLiteral("3");
    }
    return titulo.ValorMoraJuros > 0 ? QStringLiteral("2") : QStringLiteral("1");
}

// Shared by the three CNAB 400 steps, so the refusal is the same whichever of them is called
// first. It does not return, and the callers need nothing after it.
void TFxBancoBrasilSicoob::Recusar400() const {
    throw EFxBoleto(
        QStringLiteral("A remessa CNAB 400 não está disponível para o banco Banco do "
                       "Brasil (SICOOB): gere a remessa em CNAB 240."));
}

void TFxBancoBrasilSicoob::GerarRegistroHeader400(int, QStringList&) {
    Recusar400();
}

void TFxBancoBrasilSicoob::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {
    Recusar400();
}

void TFxBancoBrasilSicoob::GerarRegistroTrailler400(QStringList&) {
    Recusar400();
}

// Has to be the first step of a file, because the counters start over here. The titles and then
// the trailer follow.
QString TFxBancoBrasilSicoob::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // A row gives the first column counted from 1, the width, the kind of field, the value and a
    // name for it. The rows follow on without gaps up to column 240: the last starts at 208 and is
    // 33 wide. Widening one field means moving those after it.
    return Registro(240, QStringLiteral("header CNAB 240"))
        .Montar({
            {1, 3, Fixo, "756", "banco"},
            {4, 4, Fixo, "0000", "lote"},
            {8, 1, Fixo, "1", "tipo de registro"},
            {9, 1, Fixo, "R", "operação"},
            {10, 7, Zeros},
            {17, 2, Brancos},
            {19, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
            {23, 7, Num, SomenteNumeros(c.CodigoTransmissao), "código de transmissão"},
            {30, 11, Num, SomenteNumeros(c.Conta() + c.ContaDigito), "conta e dígito"},
            {41, 30, Brancos},
            {71, 30, Alfa, c.Nome, "nome do cedente"},
            {101, 80, Brancos},
            {181, 8, Num, numeroRemessa, "número da remessa"},
            {189, 8, Data8, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
             "data de gravação"},
            {197, 11, Zeros},
            {208, 33, Brancos},
        });
}

// Writes one title as two lines, segment P and then segment Q, with the same movement in both and
// consecutive sequence numbers: 1 and 2 for the first title, 3 and 4 for the second.
QString TFxBancoBrasilSicoob::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString encargo = CodigoMoraJurosRemessa(titulo);
    // Code and amount have to go together: the same column holds a percentage under code 3 and an
    // interest amount under code 2. With code 1 the amount is zero.
    const double valorEncargo = encargo == QLatin1String("3")   ? titulo.PercentualMulta
                                : encargo == QLatin1String("2") ? titulo.ValorMoraJuros
                                                                : 0;
    // Zero days means no protest. A title due on 10 April with protest on 15 April gives 5, which
    // puts 1 in column 221 and the 5 in the two columns after it.
    const int dias =
        titulo.DataProtesto() > 0 ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto()) : 0;
    // The discount date is written only when both an amount and a date are given; otherwise date 0
    // goes into the field.
    const bool desconto = titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0;
    // Street and number are joined by a comma, and the complement adds a second one only when
    // there is one, so an empty complement leaves no trailing comma.
    QString endereco = sacado.Logradouro + QStringLiteral(", ") + sacado.Numero;
    if (!sacado.Complemento.isEmpty()) {
        endereco += QStringLiteral(", ") + sacado.Complemento;
    }
    using enum TipoCampoCnab;
    // Segment P is built in a statement of its own before Q, because both advance fRegistros while
    // their rows are evaluated. Joining them in one expression with + would leave it open which
    // segment gets the lower number.
    const QString p =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 8, Fixo, "00000003", "lote e tipo de registro"},
                {9, 5, Num, ++fRegistros, "sequencial do registro"},
                {14, 1, Fixo, "P", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 23, Brancos},
                {41, 17, Fixo, MontarCampoNossoNumero(titulo), "nosso número"},
                {58, 1, Fixo, "9", "carteira"},
                {59, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {61, 1, Fixo, "2", "emissão"},
                {62, 1, Brancos},
                {63, 15, Alfa, titulo.SeuNumero, "seu número"},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
                {101, 6, Zeros},
                {107, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {108, 2, Brancos},
                {110, 8, Data8, titulo.DataProcessamento, "data de processamento"},
                {118, 1, Fixo, encargo, "código do encargo"},
                {119, 15, Fixo, layout::Escalado(valorEncargo, 15, "valor do encargo"),
                 "valor do encargo"},
                {134, 9, Zeros},
                {143, 8, Data8, desconto ? titulo.DataDesconto : TDateTime(0), "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Zeros},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.NumeroDocumento, "número do documento"},
                {221, 1, Fixo, dias > 0 ? "1" : "0", "protesto"},
                {222, 2, Num, dias, "dias de protesto"},
                {224, 4, Zeros},
                {228, 2, Fixo, "09", "moeda"},
                {230, 10, Zeros},
                {240, 1, Zeros},
            });
    const QString q =
        Registro(240, QStringLiteral("segmento Q"))
            .Montar({
                {1, 8, Fixo, "00000003", "lote e tipo de registro"},
                {9, 5, Num, ++fRegistros, "sequencial do registro"},
                {14, 1, Fixo, "Q", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {20, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {34, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {74, 40, Alfa, endereco, "endereço do sacado"},
                {114, 15, Alfa, sacado.Bairro, "bairro do sacado"},
                {129, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {137, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {152, 2, Alfa, sacado.UF, "UF do sacado"},
                {154, 2, Fixo, CodigoTipoAvalista(titulo), "tipo de inscrição do avalista"},
                {156, 14, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
                {170, 40, Alfa, avalista.NomeAvalista, "nome do avalista"},
                {210, 31, Brancos},
            });
    // Added only after both segments are built, so a title refused on the way, for example for its
    // kind, does not count in the total.
    ++fTitulos;
    fValorTotal += titulo.ValorDocumento();
    // Both lines return in one string with a line break inside. Counting strings would miss half
    // of the records, which is why the trailer relies on fRegistros and ignores the list it is
    // given.
    return p + QStringLiteral("\r\n") + q;
}

// fRegistros counts only the P and Q lines, so 2 is added for the header and this trailer: two
// titles give 4 + 2 = 6. It has to run after the last title, or count and total come out short.
QString TFxBancoBrasilSicoob::GerarRegistroTrailler240(const QStringList&) {
    using enum TipoCampoCnab;
    return Registro(240, QStringLiteral("trailer CNAB 240"))
        .Montar({
            {1, 8, Fixo, "00000005", "lote e tipo de registro"},
            {9, 9, Brancos},
            {18, 6, Num, fRegistros + 2, "quantidade de registros"},
            {24, 17, Valor, fValorTotal, "valor total dos títulos"},
            {41, 6, Zeros},
            {47, 194, Brancos},
        });
}

// Works from the outside in: the header is opened with the correspondent's number, the file data
// and, if asked for, the beneficiary are taken, and then the titles are read. The beneficiary's
// document comes from the second line of the file, index 1, while the name comes from the header.
void TFxBancoBrasilSicoob::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 1, fpNumeroCorrespondente);
    const LinhaRetorno segunda = Linha(retorno, 1);
    const QString documento = layout::Documento(segunda.Copiar(136, 14));
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    boleto.DataArquivo = header.Inteiro(189, 8, 0) > 0 ? header.Data(189, 4) : TDateTime(0);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(71, 30);
        c.SetCNPJCPF(documento);
        // Only 1 means a person; any other value, the default 0 included, makes the beneficiary a
        // company.
        c.SetTipoInscricao(segunda.Inteiro(134, 2, 0) == 1 ? pFisica : pJuridica);
    }

    // LerSegmentoT240 hands over 20 columns of nosso número, more than the 7 set in the
    // constructor, so the wider size has to be in force before the titles are read. The object
    // needs its name: an unnamed temporary would be destroyed at the end of this statement, ahead
    // of the reading.
    const TamanhoDuranteLeitura tamanho(*this, 20);
    // The segment after a T: amounts and dates in the generic CNAB 240 places.
    SegmentosRetorno240 segmentos;
    segmentos.apenasU = false;
    segmentos.posNumeroDocumento = 60;
    segmentos.lenCarteira = 2;
    segmentos.posMotivos = 215;
    segmentos.outrasDespesas = false;
    LerTitulosRetorno240(retorno, segmentos);
}

// Takes the title's fields from a T line at columns fixed here; the segment settings passed in are
// not consulted.
void TFxBancoBrasilSicoob::LerSegmentoT240(LinhaRetorno& linha, TFxTitulo& titulo,
                                           const SegmentosRetorno240&) {
    // A due date of zeros is normally skipped and the title keeps the one it has. In strict mode
    // Data is called even then, and a result of 0 still changes nothing.
    if (linha.Inteiro(75, 8, 0) > 0 || linha.Estrita()) {
        const TDateTime v = linha.Data(75, 4);
        if (v > 0) {
            titulo.SetVencimento(v);
        }
    }
    titulo.SetValorDocumento(linha.Valor(83, 15));
    titulo.SetNossoNumero(linha.Copiar(38, 20));
    titulo.ValorDespesaCobranca = linha.Valor(200, 15);
}

// Starts from the CNAB 400 table and adjusts it only when the first line has 240 characters, so a
// 400 return is compared by the standard rules. The list must hold at least one line, as the first
// is read without a check.
TabelaBeneficiarioRetorno TFxBancoBrasilSicoob::BeneficiarioRetorno(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = BeneficiarioRetornoPadrao400(retorno);
    using I = ItemBeneficiario;
    if (retorno[0].size() == 240) {
        // The second line's CNPJ/CPF (136-149), before the file header's.
        t.campos.insert(t.campos.begin(),
                        {I::Documento, 1, 136, 14, layout::Documento(Cedente().CNPJCPF())});
        t.Ausente(I::Convenio, QStringLiteral("o header de arquivo não traz o convênio"));
        t.Ausente(I::Agencia, QStringLiteral("o header de arquivo não traz a agência"));
        t.Ausente(I::Conta, QStringLiteral("o header de arquivo não traz a conta"));
    }
    return t;
}

}  // namespace banking
