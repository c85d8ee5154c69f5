/*
 * Turns a component's titles into a CNAB remittance and a CNAB return into titles, leaving the
 * content of the records to the selected bank's layout. Writing collects the layout's items,
 * splits them into lines, checks every width and only then touches the stream. Reading recognises
 * 240 or 400 by the width of the first line, switches bank where that is allowed and lets the
 * layout fill the list. Both hold one moment in congelado_ for the whole run. On failure the
 * writer restarts the layout's counters, and the reader puts back the state it saved.
 */
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_boleto_fc_class.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <optional>
#include <vector>

#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "platform/base/text_encoding.h"
#include "platform/fxutil/texto.h"
#include "platform/fxutil/windows1252.h"

namespace banking {

namespace {

// Well-formed UTF-8 with at least one multi-byte letter: text in Windows-1252 with accented
// letters is practically never well-formed UTF-8.
bool EhUtf8SemMarca(const QByteArray& bytes) {
    bool alto = false;
    for (char c : bytes) {
        // The cast matters where char is signed: 0xC3 would be negative there and never reach
        // 0x80.
        if (static_cast<unsigned char>(c) >= 0x80) {
            alto = true;
            break;
        }
    }
    // Plain ASCII answers false, since it reads the same in both encodings and needs no second
    // decoding. An "ã" stored as C3 A3 answers true; stored as the single byte E3 before an "o" it
    // is not valid UTF-8 and answers false.
    return alto && platform::base::IsValidUtf8(bytes);
}

}  // namespace

// The list owns the title. The returned pointer stays valid while the list grows, because growth
// moves the owning pointers and not the titles; Clear ends its life.
TFxTitulo* TListadeBoletos::Add(std::unique_ptr<TFxTitulo> titulo) {
    itens_.push_back(std::move(titulo));
    return itens_.back().get();
}

// Members are built in the order of the header, banco_ before cedente_. The bank receives `this`
// while there is no beneficiary yet, so its constructor must not call Cedente().
TFxBoleto::TFxBoleto()
    : banco_(std::make_unique<TFxBanco>(this)), cedente_(std::make_unique<TFxCedente>(*this)) {}

TFxBoleto::~TFxBoleto() {
    // The print component is unlinked while this object is still whole, because SetFxBoleto may
    // call back into it. The titles go next, ahead of the beneficiary and the bank, since each was
    // built with a reference to this component.
    SetFxBoletoFC(nullptr);
    ListadeBoletos.Clear();
    cedente_.reset();
    banco_.reset();
}

TFxTitulo* TFxBoleto::CriarTituloNaLista() {
    return ListadeBoletos.Add(std::make_unique<TFxTitulo>(*this));
}

// Keeps a two-way link in which either side may start the change and call the other back. The
// early return on an equal pointer is what ends that exchange.
void TFxBoleto::SetFxBoletoFC(TFxBoletoFCClass* valor) {
    if (valor == fxBoletoFC_) {
        return;
    }
    TFxBoletoFCClass* antigo = fxBoletoFC_;
    // Cleared before the old side is told, so a call back with nullptr finds nothing to do and
    // returns at once.
    fxBoletoFC_ = nullptr;
    if (antigo != nullptr && antigo->FxBoleto() == this) {
        antigo->SetFxBoleto(nullptr);
    }
    // Stored before the new side is told, for the same reason: its call back with the same pointer
    // stops at the first test.
    fxBoletoFC_ = valor;
    if (valor != nullptr && valor->FxBoleto() != this) {
        valor->SetFxBoleto(this);
    }
}

void TFxBoleto::Imprimir() {
    if (fxBoletoFC_ == nullptr) {
        throw EFxBoleto(QStringLiteral("Nenhum componente \"FxBoletoFC\" associado"));
    }
    if (banco_->Numero() == 0) {
        throw EFxBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    }
    ChecarDadosObrigatorios();
    fxBoletoFC_->Imprimir();
}

void TFxBoleto::ChecarDadosObrigatorios() {
    // The checks are asked of the layout, so each bank can decide what it requires.
    TFxBancoClass& b = banco_->BancoClass();
    b.EhObrigatorioNomeBeneficiario();
    b.EhObrigatorioConta();
    b.EhObrigatorioContaDV();
    b.EhObrigatorioAgencia();
    b.EhObrigatorioAgenciaDV();
}

QString TFxBoleto::GerarRemessaStream(int NumeroRemessa, QIODevice& stream) {
    if (ListadeBoletos.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Lista de Boletos está vazia"));
    }
    ChecarDadosObrigatorios();
    // One moment for the whole file: every record carries the same date and time, and the
    // clock (a local-time conversion) is read once, not once per title.
    struct Congela {
        // The destructor makes the moment invalid again on every way out, exceptions included, and
        // Agora() goes back to the running clock.
        QDateTime& alvo;
        ~Congela() { alvo = QDateTime(); }
    } congela{congelado_};
    congelado_ = Agora();
    TFxBancoClass& layout = banco_->BancoClass();
    // Counters of a layout belong to one file: they start afresh here and after a failure.
    layout.ReiniciarContadores();
    try {
        // For bank 77 a name given by the caller is dropped, so the branch below always takes the
        // one from CalcularNomeArquivoRemessa.
        if (banco_->Numero() == 77) {
            NumeroArquivo = NumeroRemessa;
            NomeArqRemessa.clear();
        }
        QString nomeArquivo;
        if (!NomeArqRemessa.isEmpty()) {
            const QString nome = NomeArqRemessa;
            // Only a bare file name is accepted: "cb.rem" is joined to DirArqRemessa, while
            // "sub/cb.rem" or ".." throws because it would lead to another directory. Both
            // separators are refused on every platform.
            if (nome.contains(QChar('/')) || nome.contains(QChar('\\')) ||
                nome == QLatin1String("..") || nome == QLatin1String(".")) {
                throw EFxBoleto(
                    QStringLiteral("Nome de arquivo de remessa inválido: %1").arg(nome));
            }
            nomeArquivo = QDir(DirArqRemessa).filePath(nome);
        } else {
            nomeArquivo = banco_->CalcularNomeArquivoRemessa();
        }

        QStringList itens;
        itens.reserve(ListadeBoletos.Count() + 4);
        // The 240 calls return their text and it is appended here; the 400 calls append to the
        // list themselves.
        if (LayoutRemessa == c240) {
            itens.append(banco_->GerarRegistroHeader240(NumeroRemessa));
            for (const auto& titulo : ListadeBoletos) {
                itens.append(banco_->GerarRegistroTransacao240(*titulo));
            }
            // The trailer receives everything generated so far, so it has to come after the last
            // title.
            itens.append(banco_->GerarRegistroTrailler240(itens));
        } else {
            banco_->GerarRegistroHeader400(NumeroRemessa, itens);
            for (const auto& titulo : ListadeBoletos) {
                banco_->GerarRegistroTransacao400(*titulo, itens);
            }
            banco_->GerarRegistroTrailler400(itens);
        }

        // One item may hold several records; each record becomes its own line. An item
        // with nothing in it (a layout that writes nothing for a title) adds no line. The
        // lines are views into the items; only a line that must change is copied.
        std::vector<QStringView> linhas;
        // From here on `itens` must not change, because the views point into its strings. Four
        // lines per item is only an estimate for the reservation.
        linhas.reserve(static_cast<std::size_t>(itens.size()) * 4);
        // Lines known to be plain ASCII without control characters.
        std::vector<bool> simples;
        // Runs parallel to `linhas`: the same index speaks of the same line, so both must always
        // grow together.
        simples.reserve(linhas.capacity());
        for (const QString& item : itens) {
            if (item.isEmpty()) {
                continue;
            }
            // The common item is one record of plain ASCII: no line break to split at.
            if (SoAsciiVisivel(item)) {
                linhas.emplace_back(item);
                simples.push_back(true);
            } else {
                DividirLinhasEm(item, linhas);
                // Brings the flags up to the new length. If an item of two records takes `linhas`
                // from 3 to 5, two false entries are added and those lines are examined one by one
                // below.
                simples.resize(linhas.size(), false);
            }
        }
        // A deque leaves its existing elements in place when one is added at the end, so the views
        // taken from earlier strings stay valid.
        std::deque<QString> alteradas;
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            QStringView linha = linhas[i];
            if (RemoveAcentosArqRemessa) {
                // The text fields came through the remittance text routine already; a
                // record of plain ASCII has nothing left to change.
                if (!simples[i] && !SoAsciiVisivel(linha)) {
                    alteradas.push_back(platform::fxutil::RemoverAcentos(linha.toString()));
                    linha = linhas[i] = alteradas.back();
                }
            } else if (!simples[i] && !MesmoEmWindows1252(linha)) {
                // The round trip gives the text as Windows-1252 will hold it, so the width check
                // below counts the characters that are really written.
                alteradas.push_back(platform::fxutil::DeWindows1252(
                    platform::fxutil::ParaWindows1252(linha.toString())));
                linha = linhas[i] = alteradas.back();
            }
            // Measured after the conversions, since they may change the length. The layout is
            // asked line by line because the expected width may depend on the record.
            const int tamanho = layout.TamanhoEsperadoRegistro(linha);
            // A line of 401 positions where the layout asks for 400 ends the run. The number in
            // the message counts lines from 1, not titles or items.
            if (linha.size() != tamanho) {
                throw EFxBoleto(QStringLiteral("O registro %1 da remessa tem %2 posições; o "
                                               "leiaute pede %3.")
                                    .arg(i + 1)
                                    .arg(linha.size())
                                    .arg(tamanho));
            }
        }
        // The first write to the stream: a record refused above leaves it untouched.
        if (!GravarLinhasArquivo(linhas, stream)) {
            throw EFxBoleto(
                QStringLiteral("Não foi possível gravar a remessa: %1").arg(stream.errorString()));
        }
        return nomeArquivo;
    } catch (...) {
        layout.ReiniciarContadores();
        throw;
    }
}

void TFxBoleto::LerRetorno(QIODevice* stream) {
    // Emptied before anything can throw, so failures ahead of the try block leave an empty list as
    // well.
    ListadeBoletos.Clear();
    struct Congela {
        QDateTime& alvo;
        ~Congela() { alvo = QDateTime(); }
    } congela{congelado_};
    congelado_ = Agora();
    QString nome;
    QByteArray bytes;
    if (stream != nullptr) {
        // A stream of a named file (the return screen reads each file so) is named by the file,
        // as the user knows it; an anonymous one by the layout's own name for it.
        nome = NomeArqRetorno.trimmed().isEmpty() ? QStringLiteral("Stream de Retorno")
                                                  : NomeArqRetorno;
        if (!stream->isOpen() && !stream->open(QIODevice::ReadOnly)) {
            throw EFxBoleto(QStringLiteral("Não foi possível ler o %1").arg(nome));
        }
        // Rewinds, so that a stream just written or partly read is still read from its start.
        stream->seek(0);
        bytes = stream->readAll();
    } else {
        if (NomeArqRetorno.isEmpty()) {
            throw EFxBoleto(QStringLiteral("NomeArqRetorno deve ser informado."));
        }
        nome = NomeArqRetorno;
        // The name is tried as given first, absolute or relative to the current directory, and
        // only then inside DirArqRetorno.
        if (!QFileInfo(nome).isFile()) {
            nome = QDir(DirArqRetorno).filePath(NomeArqRetorno);
            if (!QFileInfo(nome).isFile()) {
                throw EFxBoleto(QStringLiteral("Arquivo não encontrado:\n") + nome);
            }
        }
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            throw EFxBoleto(QStringLiteral("Não foi possível abrir o arquivo:\n") + nome);
        }
        bytes = arquivo.readAll();
    }

    bool tinhaBom = false;
    QStringList linhas = LerLinhasArquivo(bytes, &tinhaBom);
    if (linhas.isEmpty()) {
        throw EFxBoleto(QStringLiteral("O Arquivo de Retorno (") + nome +
                        QStringLiteral(")\nestá vazio.\n Não há dados para processar"));
    }
    // Must come before the width tests: a 400-position line with one accented letter in UTF-8
    // would count 401 characters and be refused. With a mark present the lines are taken as
    // already decoded.
    if (!tinhaBom && EhUtf8SemMarca(bytes)) {
        // Saved in UTF-8 without a mark: each accented letter came in as two characters,
        // which would shift every later position of its line.
        for (QString& l : linhas) {
            l = ReinterpretarUtf8(l);
        }
    }

    const QString& primeira = linhas[0];
    int bancoArquivo = 0;
    TFxLayoutRemessa layoutArquivo = c400;
    // Text that is not a number becomes 0 instead of throwing here. GetTipoCobranca has no case
    // for 0, so it refuses that value if it gets there.
    auto numero = [](const QString& t) {
        bool ok = false;
        int v = t.trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    if (primeira.size() == 240) {
        // `mid` counts from 0, so 142 is position 143 of the layout, where 2 marks a return. In
        // the same way `mid(76, 3)` below covers positions 77 to 79.
        if (primeira.mid(142, 1) != QLatin1String("2")) {
            throw EFxBoleto(nome + QStringLiteral("\nNão é um arquivo de Retorno de cobrança com "
                                                  "layout CNAB240 válido."));
        }
        bancoArquivo = numero(primeira.left(3));
        layoutArquivo = c240;
    } else if (primeira.size() == 400) {
        if (!primeira.startsWith(QLatin1String("02RETORNO"))) {
            throw EFxBoleto(nome + QStringLiteral("\nNão é um arquivo de Retorno de cobrança com "
                                                  "layout CNAB400 válido."));
        }
        bancoArquivo = numero(primeira.mid(76, 3));
        layoutArquivo = c400;
    } else {
        throw EFxBoleto(nome + QStringLiteral("\nNão é um arquivo de Retorno de cobrança CNAB240 "
                                              "ou CNAB400. Tamanho da linha inesperado."));
    }

    // Everything the reading may change, put back when it fails.
    const TFxCedente cedenteAntes = *cedente_;
    const TFxTipoCobranca tipoAntes = banco_->TipoCobranca();
    const TFxLayoutRemessa layoutAntes = LayoutRemessa;
    const int numeroArquivoAntes = NumeroArquivo;
    const TDateTime dataArquivoAntes = DataArquivo;
    const TDateTime dataCreditoAntes = DataCreditoLanc;
    try {
        LayoutRemessa = layoutArquivo;
        // All three numbers are compared as text of at least three digits, so bank 1 becomes "001"
        // on each side.
        const QString bancoTexto = QString::number(bancoArquivo).rightJustified(3, QChar('0'));
        const QString selecionado = QString::number(banco_->Numero()).rightJustified(3, QChar('0'));
        const QString correspondente =
            QString::number(banco_->NumeroCorrespondente()).rightJustified(3, QChar('0'));
        // A file is also accepted when it carries the number of the correspondent bank, in which
        // case the selected type stays as it is.
        if (bancoTexto != selecionado && bancoTexto != correspondente) {
            // Changing the bank is tied to taking the beneficiary from the file. With a configured
            // beneficiary, a file of another bank is refused.
            if (!LeCedenteRetorno) {
                throw EFxBoleto(QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
            }
            QString carteira = QStringLiteral("0");
            // Bank 637 covers three types, so the wallet is taken from positions 83 to 85 of the
            // second line: "109" selects cobBancoSofisaItau. A file with only a header keeps "0".
            if (bancoArquivo == 637 && linhas.size() > 1) {
                carteira = linhas[1].mid(82, 3);
            }
            banco_->SetTipoCobranca(GetTipoCobranca(bancoArquivo, carteira));
        }
        // An anonymous stream lends its name to NomeArqRetorno for the duration of the reading, so
        // the layout finds one there.
        const QString nomeAntes = NomeArqRetorno;
        if (stream != nullptr && NomeArqRetorno.isEmpty()) {
            NomeArqRetorno = nome;
        }
        // Puts the name back when the try block is left, on success as on failure; that is why the
        // catch below does not handle it.
        struct Restaura {
            QString& alvo;
            QString valor;
            ~Restaura() { alvo = valor; }
        } restaura{NomeArqRetorno, nomeAntes};
        // The configured beneficiary as the layout's table compares it, taken before the
        // reader (some readers take the file's name or account whatever LeCedenteRetorno says).
        std::optional<TabelaBeneficiarioRetorno> beneficiario;
        // Stays empty when the beneficiary comes from the file, as there is then nothing
        // configured to compare with.
        if (!LeCedenteRetorno) {
            beneficiario = banco_->BancoClass().BeneficiarioRetorno(linhas);
        }
        if (LayoutRemessa == c240) {
            banco_->LerRetorno240(linhas);
        } else {
            banco_->LerRetorno400(linhas);
        }
        // Whatever the reader compared, the file names its beneficiary where the layout's
        // table says, and another one refuses the file: the titles read are dropped below and
        // nothing of the file is kept.
        if (beneficiario) {
            ConferirBeneficiarioRetorno(linhas, *beneficiario);
        }
    } catch (...) {
        // Drops the titles that the layout had added before it failed. The beneficiary is then
        // assigned in place, so references to it obtained from Cedente() remain valid.
        ListadeBoletos.Clear();
        *cedente_ = cedenteAntes;
        // If the bank was never switched, this selects the same type again, which keeps the layout
        // object and fires no callback.
        banco_->SetTipoCobranca(tipoAntes);
        LayoutRemessa = layoutAntes;
        NumeroArquivo = numeroArquivoAntes;
        DataArquivo = dataArquivoAntes;
        DataCreditoLanc = dataCreditoAntes;
        throw;
    }
}

// The bank number alone decides, except for 637 and 643. Numbers 8, 33 and 353 share cobSantander,
// so a type does not lead back to a single number.
TFxTipoCobranca TFxBoleto::GetTipoCobranca(int numeroBanco, const QString& carteira) {
    // Parsed only when called, so a wallet such as "x" does not matter to banks that ignore it.
    // Spaces around the digits are accepted; an empty text throws.
    auto carteiraNumero = [&carteira]() {
        bool ok = false;
        int v = carteira.trimmed().toInt(&ok);
        if (!ok) {
            throw EFxBoleto(QStringLiteral("'%1' não é um número inteiro válido").arg(carteira));
        }
        return v;
    };
    switch (numeroBanco) {
        case 1:
            return cobBancoDoBrasil;
        case 3:
            return cobBancoDaAmazonia;
        case 4:
            return cobBancoDoNordeste;
        case 8:
            return cobSantander;
        case 21:
            return cobBanestes;
        case 25:
            return cobBancoAlfa;
        case 33:
            return cobSantander;
        case 41:
            return cobBanrisul;
        case 47:
            return cobBanese;
        case 70:
            return cobBRB;
        case 77:
            return cobBancoInter;
        case 84:
            return cobUniprimeNortePR;
        case 85:
            return cobBancoCECRED;
        case 89:
            return cobBancoCredisan;
        case 91:
            return cobUnicredRS;
        case 97:
            return cobCrediSIS;
        case 99:
            return cobUniprime;
        case 104:
            return cobCaixaEconomica;
        case 107:
            return cobBancoBocomBBM;
        case 133:
            return cobBancoCresol;
        case 136:
            return cobUnicredES;
        case 174:
            return cobBancoPefisa;
        case 208:
            return cobBTGPactual;
        case 212:
            return cobBancoOriginal;
        case 218:
            return cobBS2;
        case 224:
            return cobBancoFibra;
        case 237:
            return cobBradesco;
        case 246:
            return cobBancoABCBrasil;
        case 274:
            return cobMoneyPlus;
        case 310:
            return cobBancoVortx;
        case 322:
            return cobBancoSulcredi;
        case 329:
            return cobBancoQITechSCD;
        case 336:
            return cobBancoC6;
        case 341:
            return cobItau;
        case 353:
            return cobSantander;
        case 389:
            return cobBancoMercantil;
        case 399:
            return cobHSBC;
        case 403:
            return cobBancoCora;
        case 422:
            return cobBancoSafra;
        case 457:
            return cobBancoUY3;
        case 461:
            return cobBancoAsaas;
        case 604:
            return cobBancoIndustrialBrasil;
        case 633:
            return cobBancoRendimento;
        case 655:
            return cobBancoVotorantim;
        case 707:
            return cobDaycoval;
        case 745:
            return cobCitiBank;
        case 748:
            return cobSicred;
        case 756:
            return cobBancoob;
        // 109 and 121 have their own types and every other number falls to
        // cobBancoSofisaSantander, 7 for example.
        case 637: {
            int c = carteiraNumero();
            return c == 109   ? cobBancoSofisaItau
                   : c == 121 ? cobBancoSofisa
                              : cobBancoSofisaSantander;
        }
        case 643:
            // The comparison is numeric, so "9" and "09" both give cobBancoPineBradesco.
            return carteiraNumero() == 9 ? cobBancoPineBradesco : cobBancoPine;
        default:
            throw EFxBoleto(QStringLiteral("Erro ao configurar o tipo de cobrança.\nNúmero do "
                                           "Banco inválido: %1")
                                .arg(numeroBanco));
    }
}

TFxTitulo* TFxBoleto::TituloDoRetorno(const TFxTitulo& retornado) const {
    // The key of the returned title comes from the layout of its own component, which may be
    // another one than this. The titles of this list are keyed by the layout selected here.
    const QString chave = retornado.FxBoleto().Banco().BancoClass().ChaveNossoNumero(retornado);
    // Without this test an empty key would match the first title of the list whose key is empty
    // too.
    if (chave.isEmpty()) {
        return nullptr;
    }
    TFxBancoClass& layout = banco_->BancoClass();
    // A linear search in insertion order: if two titles share a key, the earlier one is returned.
    // The pointer belongs to the list and ends with its Clear.
    for (const auto& titulo : ListadeBoletos) {
        if (layout.ChaveNossoNumero(*titulo) == chave) {
            return titulo.get();
        }
    }
    return nullptr;
}

}  // namespace banking
