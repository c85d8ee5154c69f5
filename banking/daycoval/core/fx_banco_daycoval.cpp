// Daycoval layout: identity, nosso número and its digit, barcode, printed fields, the remittance
// file name, the CNAB 400 remittance (detail, message and invoice records) and return. The code
// tables are in fx_banco_daycoval_codigos.cpp.
#include "banking/daycoval/core/fx_banco_daycoval.h"

#include <QDir>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_cobranca400.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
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

// The wallets whose nosso-número digit leaves the branch out.
bool CarteiraSemAgencia(const QString& carteira) {
    // The match is on the exact text, so the caller has to trim the wallet first; with a stray
    // space it would miss the list and the branch would enter the digit.
    static const char* const kCarteiras[] = {"116", "117", "119", "134", "135", "136",
                                             "104", "147", "105", "212", "166", "113",
                                             "126", "131", "145", "150", "168"};
    for (const char* c : kCarteiras) {
        if (carteira == QLatin1String(c)) {
            return true;
        }
    }
    return false;
}

// An invoice of the records "4": number, value, issue date and access key; an absent one is
// the bank's empty block.
QString BlocoNotaFiscal(const RegistroCnab& registro, const TFxDadosNFe* nota) {
    using enum TipoCampoCnab;
    // The empty block is 15 + 65 = 80 characters, as wide as a filled one (15 + 13 + 8 + 44), so
    // the blocks after it keep their positions.
    if (nota == nullptr) {
        return CampoBrancos(15) + CampoZeros(65);
    }
    // The positions here count from the start of the block, not of the record: in the second
    // block, position 1 is position 82 of the record. The four fields must stay contiguous and
    // total 80.
    return registro.Campo({1, 15, Alfa, nota->NumNFe, "número da NF-e"}) +
           registro.Campo({16, 13, Valor, nota->ValorNFe, "valor da NF-e"}) +
           registro.Campo({29, 8, Data8, nota->EmissaoNFe, "emissão da NF-e"}) +
           registro.Campo({37, 44, Num, nota->ChaveNFe.trimmed(), "chave da NF-e"});
}

}  // namespace

TFxBancoDaycoval::TFxBancoDaycoval(TFxBanco* AOwner)
    : TFxRemessaApenas400<TFxBancoClass>(nullptr, AOwner) {
    fpDigito = 2;
    fpNome = QStringLiteral("Banco Daycoval");
    // LerRetorno400 compares this number with positions 77 to 79 of the return header and refuses
    // the file when they differ.
    fpNumero = 707;
    // Not constant for the life of the object: LerRetorno400 changes it while it reads the nosso
    // número of a title and then puts it back.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    // Also the width read for the document number in the return, from position 117.
    fpTamanhoNumeroDocumento = 10;
}

void RegistrarLayoutDaycoval() {
    // The factory makes a new layout for the owner it receives and hands over its ownership, so
    // layouts of different owners share no state.
    RegistrarLayout(cobDaycoval,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoDaycoval>(dono); });
}

QString TFxBancoDaycoval::GetLocalPagamento() {
    return QStringLiteral("Pagavel em toda rede bancaria");
}

QString TFxBancoDaycoval::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    const QString carteira = titulo.Carteira().trimmed();
    const QString numero = CampoNumerico(titulo.NossoNumero(), 10, "nosso número");
    // With branch 0001, wallet 121 and number 123 the base is 0001 + 121 + 0000000123; with wallet
    // 116, which is on the list, it is just 116 + 0000000123.
    const QString texto =
        CarteiraSemAgencia(carteira) ? carteira + numero : Cedente().Agencia() + carteira + numero;
    // Non-digits would enter the digit as character codes.
    if (!SoDigitos(texto)) {
        throw EFxBoleto(
            QStringLiteral(
                "Os campos agência e carteira do nosso número aceitam apenas dígitos: %1")
                .arg(texto));
    }
    return texto;
}

QString TFxBancoDaycoval::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // The printed field and the barcode both take the digit from here, so they cannot disagree. A
    // branch or wallet with other characters throws before the digit is calculated.
    return QString::number(platform::fxutil::Modulo10(MontarBaseDigitoNossoNumero(titulo)));
}

QString TFxBancoDaycoval::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // Wallet 121 and number 123 give 1210000000123, then 121/0000000123 after the slash, and last
    // the dash and the digit. The positions 3 and 14 rely on a wallet of three characters.
    QString texto = titulo.Carteira() + CampoNumerico(titulo.NossoNumero(), 10, "nosso número");
    texto.insert(3, QChar('/'));
    // QString::insert fills with spaces when the position is past the end, so the limit keeps the
    // dash right after the number when the text is shorter.
    texto.insert(std::min<qsizetype>(14, texto.size()), QChar('-'));
    return texto + CalcularDigitoVerificador(titulo);
}

QString TFxBancoDaycoval::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // Prints as branch-digit/account-digit, for example 0001-9/1234567-0.
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoDaycoval::MontarCodigoBarras(const TFxTitulo& titulo) {
    // The free field takes the digit ready-made, so what makes CalcularDigitoVerificador throw
    // also stops the barcode.
    return CodigoBarrasCampoLivre400(
        *this, titulo,
        CampoLivreOperacao400(Cedente(), titulo.Carteira(), titulo.NossoNumero(),
                              CalcularDigitoVerificador(titulo)));
}

QString TFxBancoDaycoval::DefineEspecieDoc(const TFxTitulo& titulo) {
    // Case and outer spaces do not matter: " dm " is read as DM and becomes 01.
    const QString especie = titulo.EspecieDoc.trimmed().toUpper();
    if (especie == QLatin1String("DM")) {
        return QStringLiteral("01");
    }
    if (especie == QLatin1String("RC")) {
        return QStringLiteral("05");
    }
    if (especie == QLatin1String("DS")) {
        return QStringLiteral("12");
    }
    if (especie == QLatin1String("OU")) {
        return QStringLiteral("99");
    }
    // Another species goes as its own two characters; a longer one is not cut into another.
    if (especie.size() != 2) {
        // An empty species ends here too, since its size is 0. The message shows the text as it
        // was given, before trimming and upper case.
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) não "
                                       "aceita a espécie %1.")
                            .arg(titulo.EspecieDoc));
    }
    // A species already given as a code, such as 02, passes unchanged.
    return especie;
}

QString TFxBancoDaycoval::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    // A name set by the caller wins over the prefix and the date and goes through no search for a
    // free name. QDir::filePath only joins the two parts; it does not check that the file exists.
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
    }
    const QString prefixo =
        boleto.PrefixArqRemessa.isEmpty() ? QStringLiteral("2HQ") : boleto.PrefixArqRemessa;
    // The prefix names a file, never a folder of its own.
    if (prefixo.contains(QChar('/')) || prefixo.contains(QChar('\\')) ||
        prefixo.contains(QLatin1String(".."))) {
        throw EFxBoleto(QStringLiteral("O prefixo do arquivo de remessa não pode conter pastas: %1")
                            .arg(prefixo));
    }
    // The base holds no year and is the same for all files made with one prefix on one day, so
    // PrimeiroNomeLivreRemessa has to tell them apart.
    const QString base =
        prefixo + FormatarDataCnab(platform::base::DateTimeToTDateTime(boleto.Agora()),
                                   QStringLiteral("ddmm"));
    return PrimeiroNomeLivreRemessa(base, 1, 999, 0, QStringLiteral(".txt"));
}

void TFxBancoDaycoval::GerarRegistroHeader400(int, QStringList& remessa) {
    // The header opens a new file, so the counters restart before its record is added. The integer
    // argument is not used.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // The company code goes in positions 27 to 46, the same place where BeneficiarioRetorno and
    // LerRetorno400 look for it in the return.
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {27, 20, TipoCampoCnab::Alfa, c.CodigoCedente.trimmed(), "código da empresa"}, c.Nome, 707,
        QStringLiteral("BANCO DAYCOVAL"), platform::base::DateTimeToTDateTime(FxBoleto().Agora())));
}

void TFxBancoDaycoval::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // The record holds the last 8 of the 10 digits: a number that needs more is refused.
    const QString numero = CampoNumerico(titulo.NossoNumero(), 10, "nosso número");
    // 0012345678 passes and is written as 12345678; 0112345678 is refused, because dropping its
    // first two digits would turn it into the number of another title.
    if (numero.left(2) != QLatin1String("00")) {
        throw EFxBoleto(QStringLiteral("O campo nosso número (posições 63 a 70) aceita até 8 "
                                       "dígitos: %1")
                            .arg(titulo.NossoNumero()));
    }
    const QString nossoNumero = numero.mid(2, 8);
    // Versions 3 and 4 write their own wallet code at position 108, and 4 also repeats the number
    // in positions 71 to 83 after five zeros. Any other value is written as 6.
    const int versao = fpLayoutVersaoLote;
    // Due on the 10th with protest on the 15th gives 5 days. A missing protest date, or one not
    // after the due date, gives 0 and never a negative count.
    const int diasProtesto =
        titulo.DataProtesto() > titulo.Vencimento() && titulo.DataProtesto() > 0
            ? static_cast<int>(titulo.DataProtesto() - titulo.Vencimento())
            : 0;
    const QString pessoa = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                           : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("03");
    using enum TipoCampoCnab;
    // The list leaves positions 221 to 351 out: they come from the payer fields of
    // CamposPagador400. The sequence number is worked out before the record is appended, so size +
    // 1 is its own place: after the header alone, the first detail is 2.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")),
        CamposPagador400(sacado, kNomesSacado400),
        {
            {1, 1, Fixo, "1", "tipo de registro"},
            {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
            {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
            {18, 20, Alfa, c.CodigoCedente.trimmed(), "código da empresa"},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 8, Fixo, nossoNumero, "nosso número"},
            {71, 13, Fixo, versao == 4 ? QStringLiteral("00000") + nossoNumero : CampoBrancos(13),
             "nosso número do banco"},
            {84, 24, Brancos},
            {108, 1, Fixo,
             versao == 3   ? "3"
             : versao == 4 ? "4"
                           : "6",
             "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {111, 10, Alfa,
             titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
             "número do documento"},
            {121, 6, Data6, titulo.Vencimento(), "vencimento"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Fixo, "707", "banco"},
            {143, 5, Fixo, "00000", "agência cobradora"},
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {150, 1, Fixo, "N", "aceite"},
            {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
            {157, 4, Fixo, "0000", "instruções"},
            {161, 13, Zeros},
            {174, 6, Data6, titulo.DataDesconto > 0 ? titulo.DataDesconto : TDateTime(0),
             "data do desconto"},
            {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
            {193, 26, Zeros},
            {219, 2, Fixo, pessoa, "tipo de inscrição do sacado"},
            {352, 30, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
            {382, 10, Brancos},
            {392, 2, Num, diasProtesto, "dias de protesto"},
            {394, 1, Fixo, "0", "moeda"},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    // The detail is already in the list, so the size is read again: header and detail make 2, and
    // the message becomes record 3.
    const QString mensagem = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()) + 1);
    // An empty text must not be appended: it would be a blank line that takes a sequence number.
    if (!mensagem.isEmpty()) {
        remessa.append(mensagem);
    }
    // The invoices go three to a record, each in its block; a missing one as the empty block.
    const std::vector<TFxDadosNFe>& notas = titulo.ListaDadosNFe;
    const RegistroCnab registro = Registro(400, QStringLiteral("de notas fiscais (tipo 4)"));
    // Four invoices give two records: the first holds three, the second holds the fourth and two
    // empty blocks. A title without invoices adds none.
    for (size_t i = 0; i < notas.size(); i += 3) {
        // An index past the end gives a null pointer, which BlocoNotaFiscal turns into the empty
        // block. The pointers look into the title's own list, which must not change during the
        // loop.
        auto nota = [&](size_t k) { return k < notas.size() ? &notas.at(k) : nullptr; };
        // 1 + 240 + 153 + 6 fills the 400 positions, so the size of a block cannot change without
        // changing this record.
        remessa.append(registro.Montar({
            {1, 1, Fixo, "4", "tipo de registro"},
            {2, 240, Fixo,
             BlocoNotaFiscal(registro, nota(i)) + BlocoNotaFiscal(registro, nota(i + 1)) +
                 BlocoNotaFiscal(registro, nota(i + 2)),
             "notas fiscais"},
            {242, 153, Brancos},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    }
}

// The first four message lines.
QString TFxBancoDaycoval::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    // The caller takes the empty text as "no message record" and uses no sequence number for it.
    if (titulo.Mensagem.isEmpty()) {
        return QString();
    }
    return RegistroLinhas400(Registro(400, QStringLiteral("de mensagem (tipo 2)")), titulo.Mensagem,
                             nRegistro, 4);
}

// The position, the size and the temporary limit of the nosso número in the return all ask this
// method, so they follow the same version.
int TFxBancoDaycoval::VersaoArquivo() const {
    // A version the bank does not define reads as the current one, as the remittance writes it.
    return fpLayoutVersaoArquivo == 3 || fpLayoutVersaoArquivo == 4 ? fpLayoutVersaoArquivo : 6;
}

int TFxBancoDaycoval::DefinePosicaoNossoNumeroRetorno() {
    // Positions count from 1. The version matters only when the complete number is wanted;
    // otherwise the number is read from 63 in all versions.
    if (FxBoleto().LerNossoNumeroCompleto) {
        switch (VersaoArquivo()) {
            case 3:
                return 86;
            case 4:
                return 84;
            default:
                return 63;
        }
    }
    return 63;
}

int TFxBancoDaycoval::TamanhoNossoNumeroRetorno() {
    // Together with the position for the complete number, this gives 63 to 72 for version 6, 86 to
    // 93 for version 3 and 84 to 91 for version 4.
    return VersaoArquivo() == 6 ? 10 : 8;
}

void TFxBancoDaycoval::DefineRejeicaoComplementoRetorno(const QString& linha, TFxTitulo& titulo) {
    // Four codes of two characters, at 378, 380, 382 and 384. The positions count from 1 and
    // QString from 0, hence pos - 1; a line that ends earlier gives empty text, which is skipped.
    for (int pos = 378; pos <= 384; pos += 2) {
        const QString motivo = linha.mid(pos - 1, 2).trimmed();
        // An unused slot is skipped without ending the loop, so a code after a gap is still read.
        if (motivo.isEmpty() || motivo == QLatin1String("00")) {
            continue;
        }
        // The code and its description are added in pairs, so both lists grow in step. The
        // description depends on the occurrence type, which must be set on the title before this
        // call.
        titulo.MotivoRejeicaoComando.append(motivo);
        titulo.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, motivo));
    }
}

TabelaBeneficiarioRetorno TFxBancoDaycoval::BeneficiarioRetorno(const QStringList& retorno) {
    return BeneficiarioCodigoHeader400(retorno, 27, 20,
                                       QStringLiteral("Código da Empresa do arquivo inválido."));
}

void TFxBancoDaycoval::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // A field that is not a number reads as -1 and cannot equal the bank number. The check comes
    // before any change to the boleto or the beneficiary, so a file of another bank leaves both as
    // they were.
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoEmpresa = header.Aparado(27, 20);
    const QString nome = header.Aparado(47, 30);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // A date of zeros is left as the zero date instead of being parsed.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    // A file of a single line has no second line: it reads as blanks.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // The beneficiary's document comes from the line after the header. Type 01 is a CPF, whose 11
    // digits sit at the end of the 14-position field, from 7 to 17; anything else, blanks
    // included, is taken as a CNPJ from 4 to 17.
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    // The inscription type above is set in any case; the document, the code and the name replace
    // the beneficiary's own only when the caller asks for it.
    if (boleto.LeCedenteRetorno) {
        c.SetCNPJCPF(documento);
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
    }

    // The size of the number changes while a title is read and goes back afterwards, also
    // when the file is refused.
    struct Restaurar {
        // A reference to the layout's own field, so the destructor writes the old size back into
        // it on a normal return and on an exception alike.
        int& tamanho;
        int anterior;
        ~Restaurar() { tamanho = anterior; }
    } restaurar{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
    const int tamanhoNossoNumero = boleto.LerNossoNumeroCompleto && VersaoArquivo() == 6 ? 11 : 10;

    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            titulo.SeuNumero = linha.Copiar(38, 25);
            titulo.NumeroDocumento = linha.Copiar(117, fpTamanhoNumeroDocumento);
            // Read before the rest because later steps depend on it: whether the line is strict,
            // and the text of the rejection reasons.
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(109, 2), 0));
            // A line is strict when it settles the title or carries a paid value in positions 254
            // to 266. This has to be set before the dates and values are read, so that it applies
            // to them.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(254, 13, 0) != 0);
            LerDatasEValoresDetalhe400(linha, titulo);
            // These two are assigned after the shared reader, so they stand over anything it may
            // have stored in the same fields.
            titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
            titulo.ValorRecebido = linha.Valor(254, 13);
            // The new size must cover both the reading of the number and SetNossoNumero, so it is
            // put back only after the two.
            fpTamanhoMaximoNossoNum = tamanhoNossoNumero;
            const QString nossoNumero = DefineNossoNumeroRetorno(linha.Texto());
            // Checked before the title receives the number; the failure names the position and the
            // size of the text that was read.
            if (!SoDigitos(nossoNumero)) {
                linha.Falhar(DefinePosicaoNossoNumeroRetorno(),
                             static_cast<int>(nossoNumero.size()),
                             QStringLiteral("nosso número não numérico"));
            }
            titulo.SetNossoNumero(nossoNumero);
            fpTamanhoMaximoNossoNum = restaurar.anterior;
            titulo.SetCarteira(linha.Copiar(83, 3));
            titulo.ValorDespesaCobranca = linha.Valor(176, 13);
            titulo.NossoNumeroCorrespondente = linha.Copiar(95, 13);
            // A character outside 1 to 5 leaves CaracTitulo as it was.
            switch (linha.Copiar(108, 1).at(0).unicode()) {
                case '1':
                    titulo.CaracTitulo = tcSimples;
                    break;
                case '2':
                    titulo.CaracTitulo = tcVinculada;
                    break;
                case '3':
                    titulo.CaracTitulo = tcCaucionada;
                    break;
                case '4':
                    titulo.CaracTitulo = tcDescontada;
                    break;
                case '5':
                    titulo.CaracTitulo = tcDiretaEspecial;
                    break;
                default:
                    break;
            }
            // A bank field that is not a number becomes -1, which keeps it apart from a bank
            // written as 000.
            titulo.Liquidacao.Banco = static_cast<int>(linha.Inteiro(166, 3, -1));
            titulo.Liquidacao.Agencia = linha.Copiar(169, 4);
            titulo.Liquidacao.Origem.clear();
            titulo.Liquidacao.FormaPagto.clear();
            // Works on the raw text of the line and needs the occurrence type set at the start of
            // this function.
            DefineRejeicaoComplementoRetorno(linha.Texto(), titulo);
        });
}

}  // namespace banking
